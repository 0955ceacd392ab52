#include <gtest/gtest.h>

#include <vector>

#include "RealTimePacer.h"

using TowerClimb::RealTimePacer;
using Clock = RealTimePacer::Clock;
using std::chrono::milliseconds;

// Frames of game time against a real clock the test moves by hand; the pacer's sleeps are
// recorded as how long after the start they would end.
TEST(RealTimePacer, HoldsGameTimeToRealTimeOnlyWhilePacing) {
  const Clock::time_point start{};
  std::vector<milliseconds> sleeps;
  RealTimePacer pacer(
      [&](Clock::time_point until) { sleeps.push_back(std::chrono::duration_cast<milliseconds>(until - start)); });
  struct Frame {
    bool pace;
    double game;  // s
    int realMs;
    int sleepUntilMs;  // -1: no sleep
  };
  const Frame frames[] = {
      {false, 0.0, 0, -1},  // free: as fast as frames compute
      {false, 5.0, 10, -1},
      {true, 5.5, 20, -1},   // pacing begins here, with nothing to repay
      {true, 6.0, 30, 520},  // 0.5 s of game time ran in 10 ms: wait for the rest
      {true, 6.5, 520, 1020},
      {true, 7.0, 3000, -1},  // a slow frame: behind real time, pacing starts afresh, no burst
      {true, 7.5, 3010, 3500},
      {false, 30.0, 3020, -1},  // switched off: free again
      {true, 31.0, 3030, -1},   // and on again without repaying the free frames
      {true, 31.25, 3040, 3280},
  };
  for (const Frame& f : frames) {
    sleeps.clear();
    pacer.FrameEnded(f.pace, f.game, start + milliseconds(f.realMs));
    if (f.sleepUntilMs < 0) EXPECT_TRUE(sleeps.empty()) << "frame at " << f.game;
    else {
      ASSERT_EQ(sleeps.size(), 1u) << "frame at " << f.game;
      EXPECT_EQ(sleeps[0], milliseconds(f.sleepUntilMs)) << "frame at " << f.game;
    }
  }
}
