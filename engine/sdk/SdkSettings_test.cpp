/*
 * Checks that settings load from a resource, that bad values are logged while usable settings
 * remain, and that the file in the source tree's data folder parses without errors.
 */
#include "engine/sdk/SdkSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/testing/TestWorld.h"

namespace Engine::Sdk {
namespace {

using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

TEST(SdkSettings, ReadFromTheResourceFile) {
  TestWorld world;
  // Written before the first Current(), which loads the resource once and then keeps the result.
  world.WriteData("resources/SdkSettings.json",
                  R"({"ads":{"fill":0.25,"allowedFormats":["Interstitial","Rewarded"],"bannerSize":"Leaderboard"},
                      "plugins":{"deviceLanguage":"Russian"}})");
  const auto& settings = SdkSettings::Current();
  EXPECT_FLOAT_EQ(settings.ads.fill, 0.25f);
  EXPECT_EQ(settings.ads.allowedFormats, AdFormats::Interstitial | AdFormats::Rewarded);
  EXPECT_EQ(settings.ads.bannerSize, AdSize::Leaderboard);
  EXPECT_EQ(settings.plugins.deviceLanguage, "Russian");
  EXPECT_FLOAT_EQ(settings.ads.showLength, 5.0f) << "unnamed keys keep their defaults";
}

TEST(SdkSettings, BadValuesAreReportedAndSkipped) {
  struct Case {
    const char* text;
    const char* logged;
    // False only where the root is not a JSON object; in the other rows the bad value is logged
    // and Parse still succeeds.
    bool parses;
  };
  const Case cases[] = {
      {R"({"ads":{"fill":3}})", "ads.fill 3 is outside 0..1; clamped", true},
      {R"({"ads":{"showLength":"long"}})", "ads.showLength has the wrong type", true},
      {R"({"ads":{"bannerSize":"Huge"}})", "ads.bannerSize names no known value: Huge", true},
      {R"({"ads":{"allowedFormats":["Popup"]}})", "ads.allowedFormats holds an unknown ad kind", true},
      {R"({"ads":[1]})", "\"ads\" is not an object", true},
      {R"([1,2)", "not a JSON object", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TestWorld world;
    LogCapture logs;
    SdkSettings settings;
    EXPECT_EQ(SdkSettings::Parse(c.text, settings), c.parses);
    EXPECT_TRUE(logs.Contains(c.logged));
    // These checks hold for every row: a fill of 3 is clamped to 1, the mistyped showLength keeps
    // 5, and the remaining rows touch neither field.
    EXPECT_GE(settings.ads.fill, 0.0f);
    EXPECT_LE(settings.ads.fill, 1.0f);
    EXPECT_FLOAT_EQ(settings.ads.showLength, 5.0f);
  }
}

TEST(SdkSettings, TheShippedFileParsesCleanly) {
  std::ifstream file(std::string(TC_SOURCE_DIR) + "/data/resources/SdkSettings.json");
  // A file that cannot be opened gives an empty text, which is no JSON object, so the ASSERT below
  // catches that too.
  std::string text((std::istreambuf_iterator<char>(file)), {});
  TestWorld world;
  LogCapture logs;
  SdkSettings settings;
  ASSERT_TRUE(SdkSettings::Parse(text, settings));
  // Parse returns true even when single values are wrong, so the error count is what reveals them.
  EXPECT_EQ(logs.Count(LogType::Error), 0);
}

}  // namespace
}  // namespace Engine::Sdk
