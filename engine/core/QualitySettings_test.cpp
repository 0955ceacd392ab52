/*
 * Checks level switching and its limits, then that changed levels do not carry over to another
 * runtime. Each test makes its own Runtime first, because the settings are looked up through the
 * current one.
 */
#include "engine/core/QualitySettings.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

using namespace Engine;

TEST(QualitySettings, LevelsRefuseUnknownIndicesAndDeferTheRenderScaleUntilExpensiveChangesApply) {
  Runtime runtime;
  int errors = 0;
  Log::SetEcho(false);
  Log::MessageReceived().Add([&errors](const std::string&, const std::string&, LogType type) {
    if (type == LogType::Error) ++errors;
  });
  EXPECT_EQ(QualitySettings::Names(), (std::vector<std::string>{"Low", "Medium", "High", "Ultra"}));
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  EXPECT_FLOAT_EQ(QualitySettings::RenderScale(), 1);

  QualitySettings::SetQualityLevel(0, false);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  EXPECT_EQ(Application::TargetFrameRate(), 30);       // cheap: at once
  EXPECT_FLOAT_EQ(QualitySettings::RenderScale(), 1);  // expensive: later
  // Choosing the current level again is not skipped, and this is how a deferred scale gets
  // applied: 1 becomes 0.5.
  QualitySettings::SetQualityLevel(0, true);
  EXPECT_FLOAT_EQ(QualitySettings::RenderScale(), 0.5f);

  QualitySettings::SetQualityLevel(1);
  // With four levels, 4 is the first index past the end; the three refusals give the three errors
  // counted below.
  for (int outside : {-3, 4, 9}) {
    QualitySettings::SetQualityLevel(outside);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1) << outside << " is refused";
  }
  EXPECT_EQ(errors, 3);
  Log::SetEcho(true);
  // Medium left the cap at 30, so a different value shows that Ultra does not touch it.
  Application::SetTargetFrameRate(45);
  QualitySettings::SetQualityLevel(3);  // "Ultra" has no cap of its own
  EXPECT_EQ(Application::TargetFrameRate(), 45);
}

TEST(QualitySettings, EachRuntimeStartsFromTheDefaults) {
  {
    Runtime runtime;
    // Index 5 is clamped to 0, the only level in the list.
    QualitySettings::SetLevels({{"Only", 0.5f, 0}}, 5);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  }
  Runtime runtime;
  EXPECT_EQ(QualitySettings::Levels().size(), 4u);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
}
