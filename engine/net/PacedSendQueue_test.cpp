#include "engine/net/PacedSendQueue.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine::Net {
namespace {

constexpr double kFrame = 1.0 / 60.0;  // s: the virtual clock's frame

// Runs `seconds` of frames on summed float deltas, as the engine's clock does, pushing one
// numbered message a frame (odd numbers unreliable); records the frames that flushed and
// the numbers that left, in order.
struct PacedRun {
  std::vector<int> flushFrames;
  std::vector<int> sent;
  std::vector<bool> reliable;
  std::size_t left = 0;

  PacedRun(int rate, double seconds) {
    PacedSendQueue queue;
    double now = 0;
    const int frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int frame = 0; frame < frames; ++frame) {
      const auto number = static_cast<std::uint8_t>(frame % 256);
      queue.Push(&number, 1, frame % 2 == 0);
      if (queue.FlushIfDue(now, rate, [&](const PacedSendQueue::Message& m) {
            sent.push_back(m.bytes.at(0));
            reliable.push_back(m.reliable);
          }))
        flushFrames.push_back(frame);
      now += static_cast<float>(kFrame);
    }
    left = queue.Size();
  }
};

TEST(PacedSendQueue, MessagesLeaveOnTheTicksOfTheRateInOrderAndNoneIsLost) {
  // clang-format off
  struct Case { int rate; int flushes; int minGap; int maxGap; };
  const Case cases[] = {
      {60, 120, 1, 1},   // every frame
      {20,  40, 3, 3},   // every third frame exactly, with no rounding slip
      {10,  20, 6, 6},
      { 7,  14, 8, 9},   // off the frame grid: the ticks keep the rate on average
      { 1,   2, 60, 60},
      { 0,   2, 60, 60}, // a rate below one is one a second
  };
  // clang-format on
  for (const Case& c : cases) {
    const PacedRun run(c.rate, 2.0);
    EXPECT_EQ(static_cast<int>(run.flushFrames.size()), c.flushes) << "rate " << c.rate;
    EXPECT_EQ(run.flushFrames.front(), 0) << "the first push leaves at once";
    for (std::size_t i = 1; i < run.flushFrames.size(); ++i) {
      const int gap = run.flushFrames[i] - run.flushFrames[i - 1];
      EXPECT_GE(gap, c.minGap) << "rate " << c.rate << " flush " << i;
      EXPECT_LE(gap, c.maxGap) << "rate " << c.rate << " flush " << i;
    }
    ASSERT_EQ(run.sent.size() + run.left, 120u) << "rate " << c.rate;
    for (std::size_t i = 0; i < run.sent.size(); ++i) {
      EXPECT_EQ(run.sent[i], static_cast<int>(i)) << "rate " << c.rate << ": order kept";
      EXPECT_EQ(run.reliable[i], i % 2 == 0) << "rate " << c.rate;
    }
  }
}

TEST(PacedSendQueue, ALateFrameFlushesOnceAndTheTicksGoOnFromThere) {
  PacedSendQueue queue;
  int sent = 0;
  auto count = [&](const PacedSendQueue::Message&) { ++sent; };
  const std::uint8_t byte = 1;
  EXPECT_TRUE(queue.FlushIfDue(0.0, 10, count));
  queue.Push(&byte, 1, true);
  queue.Push(&byte, 1, true);
  // A two-second stall: one flush takes both, and the next tick is a full interval on.
  EXPECT_TRUE(queue.FlushIfDue(2.0, 10, count));
  EXPECT_EQ(sent, 2);
  queue.Push(&byte, 1, true);
  EXPECT_FALSE(queue.FlushIfDue(2.05, 10, count)) << "no catching up on missed ticks";
  EXPECT_TRUE(queue.FlushIfDue(2.1, 10, count));
  EXPECT_EQ(sent, 3);
}

TEST(PacedSendQueue, ClearDropsTheWaitingMessagesAndTheNextPushLeavesAtOnce) {
  PacedSendQueue queue;
  std::vector<int> sent;
  auto record = [&](const PacedSendQueue::Message& m) { sent.push_back(m.bytes.at(0)); };
  const std::uint8_t before = 1, after = 2;
  EXPECT_TRUE(queue.FlushIfDue(0.0, 5, record));
  queue.Push(&before, 1, true);
  queue.Clear();
  EXPECT_EQ(queue.Size(), 0u);
  queue.Push(&after, 1, true);
  EXPECT_TRUE(queue.FlushIfDue(0.01, 5, record)) << "a new connection does not wait for the old ticks";
  EXPECT_EQ(sent, std::vector<int>{2});
}

}  // namespace
}  // namespace Engine::Net
