#include <gtest/gtest.h>

#include "game/shell/Timer.h"

using Game::Scripts::TimerModule::Timer;

TEST(Timer, ItCountsOnlyWhileRunningAndUntilCompleteAndNeverReportsANegativeRest) {
  Timer timer(2.0f);
  timer.Update(1.0f);  // not started
  EXPECT_EQ(timer.GetElapsedTime(), 0.0f);

  timer.Start();
  timer.Update(1.5f);
  EXPECT_FLOAT_EQ(timer.GetRemainingTime(), 0.5f);
  timer.Stop();
  timer.Update(1.0f);  // stopped: kept as it was
  EXPECT_FLOAT_EQ(timer.GetElapsedTime(), 1.5f);
  EXPECT_FALSE(timer.IsRunning());

  timer.Start();  // starts over
  timer.Update(1.5f);
  timer.Update(1.5f);  // the last step carries past the duration
  EXPECT_TRUE(timer.IsCompleted());
  EXPECT_FLOAT_EQ(timer.GetElapsedTime(), 3.0f);
  EXPECT_EQ(timer.GetRemainingTime(), 0.0f);
  timer.Update(1.0f);  // completed: no more counting
  EXPECT_FLOAT_EQ(timer.GetElapsedTime(), 3.0f);

  timer.Reset();
  EXPECT_EQ(timer.GetElapsedTime(), 0.0f);
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_FALSE(timer.IsCompleted());
}
