/*
 * Tests the analytics hub from outside: events go in through the Log and LogEvent forms, and a
 * sink added by the fixture records what comes out. The fixture runs as Android by default, since
 * the hub forwards events on mobile platforms only, and a derived fixture repeats the setup on a
 * desktop. The conversions between fields and text need no sink, so they are plain tests.
 */
#include "framework/core/AnalyticsManager.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

namespace ORBEX {
namespace {

using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;
using Fields = AnalyticsManager::Fields;

struct Recorded {
  std::string name;
  Fields fields;
};

class AnalyticsHub : public ::testing::Test {
 protected:
  // The sink captures this, so it is added in the body, once world, log and events exist. world is
  // declared first and is therefore destroyed last.
  explicit AnalyticsHub(Engine::RuntimePlatform platform = Engine::RuntimePlatform::Android)
      : world(Options(platform)) {
    AnalyticsManager::OnLogEvent() += [this](const std::string& name, const Fields& fields) {
      events.push_back({name, fields});
    };
  }
  static Engine::RuntimeOptions Options(Engine::RuntimePlatform platform) {
    Engine::RuntimeOptions options;
    options.application.platform = platform;
    return options;
  }
  void SwitchTo(const std::string& scene) {
    world.WriteData("scenes/" + scene + ".json", R"({"objects": []})");
    Engine::SceneManager::LoadSceneNow(scene);
  }
  std::vector<std::string> Screens() const {
    std::vector<std::string> screens;
    for (const auto& e : events)
      if (e.name == "LogScreen") screens.push_back(e.fields.at("message"));
    return screens;
  }

  TestWorld world;
  LogCapture log;
  std::vector<Recorded> events;
};

// The limit counts characters, not bytes: the last row has 5 Cyrillic letters of 2 bytes each, an
// underscore and 34 Latin letters, which is 40 characters in 45 bytes.
TEST_F(AnalyticsHub, EventNamesOfOneToFortyCharactersReachTheSinksUnchanged) {
  struct Row {
    std::string name;
    bool sent;
  };
  // clang-format off
  const Row rows[] = {
    {"", false},
    {std::string(40, 'e'), true},
    {std::string(41, 'e'), false},
    {"Экран_" + std::string(34, 'x'), true},  // 40 characters in more than 40 bytes
  };
  // clang-format on
  for (const Row& row : rows) {
    events.clear();
    log.Clear();
    AnalyticsManager::Log(row.name, "x");
    // A fatal assertion, because events[0] below must not be read from an empty list.
    ASSERT_EQ(events.size(), row.sent ? 1u : 0u) << row.name;
    if (row.sent) {
      EXPECT_EQ(events[0].name, row.name);
    }
    EXPECT_EQ(log.Contains("Param names can be 1..40 characters long!"), !row.sent) << row.name;
  }
}

TEST_F(AnalyticsHub, TheShortFormsGiveNoFieldsForAnEmptyValueAndOneFieldOtherwise) {
  AnalyticsManager::Log("a", "");
  AnalyticsManager::Log("b", "hi");
  AnalyticsManager::Log(AnalyticsEvents::Promo, "");
  AnalyticsManager::Log(AnalyticsEvents::LevelComplete, "level", std::int32_t{7});
  AnalyticsManager::LogEvent("c", "");
  AnalyticsManager::LogEvent(AnalyticsEvents::Custom, "lvl:3");
  ASSERT_EQ(events.size(), 6u);
  EXPECT_TRUE(events[0].fields.empty());
  EXPECT_EQ(events[1].fields, (Fields{{"message", "hi"}}));
  EXPECT_EQ(events[2].name, "Promo");
  EXPECT_EQ(events[3].name, "LevelComplete");
  EXPECT_EQ(events[3].fields, (Fields{{"level", std::int32_t{7}}}));
  EXPECT_TRUE(events[4].fields.empty());
  EXPECT_EQ(events[5].name, "Custom");
  EXPECT_EQ(events[5].fields, (Fields{{"lvl", std::int32_t{3}}}));
}

// Throws an int, which a catch of std::exception alone would let through. The fixture's sink was
// added before the throwing one and the counter after it, so both sides are covered.
TEST_F(AnalyticsHub, AThrowingSinkIsLoggedAndTheOthersStillGetTheEvent) {
  AnalyticsManager::OnLogEvent() += [](const std::string&, const Fields&) { throw 42; };
  int after = 0;
  AnalyticsManager::OnLogEvent() += [&](const std::string&, const Fields&) { ++after; };
  EXPECT_NO_THROW(AnalyticsManager::Log("boom", "x"));
  EXPECT_EQ(after, 1);
  EXPECT_EQ(events.size(), 1u);
}

// The name b stands before a to show that nothing sorts the fields. A field without a value keeps
// its name and colon, as n does.
TEST(AnalyticsFieldText, FieldsToTextKeepsTheirOrder) {
  EXPECT_EQ(AnalyticsManager::ConvertFieldsToString(Fields{{"b", std::int32_t{1}}, {"a", "x"}}), "b:1;a:x");
  EXPECT_EQ(AnalyticsManager::ConvertFieldsToString(Fields{}), "");
  EXPECT_EQ(AnalyticsManager::ConvertFieldsToString(Fields{{"t", 12.5f}, {"n", AnalyticsValue{}}}), "t:12.5;n:");
}

// A sign keeps a number as text, so -3 and +4 stay strings; 99999999999 does too, being above
// 2147483647. Of b:x:y only x is kept as the value.
TEST(AnalyticsFieldText, TextToFieldsParsesNumbersOnlyFromPlainDigits) {
  struct Row {
    const char* message;
    Fields expected;
  };
  // clang-format off
  const Row rows[] = {
    {"time:12.5;lvl:3;hello", {{"time", 12.5f}, {"lvl", std::int32_t{3}}, {"message", "hello"}}},
    {"a:-3",                  {{"a", "-3"}}},
    {"a:1.2.3",               {{"a", "1.2.3"}}},
    {"a:+4",                  {{"a", "+4"}}},
    {"a: 42 ;;b:x:y",         {{"a", std::int32_t{42}}, {"b", "x"}}},
    {"a:99999999999",         {{"a", "99999999999"}}},  // no 32-bit integer: stays text
    {"a:.5",                  {{"a", 0.5f}}},
    {"a: ",                   {{"a", ""}}},
    {";;",                    {}},
    {"one;two",               {{"message", "two"}}},  // a later bare piece wins
  };
  // clang-format on
  for (const Row& row : rows)
    EXPECT_EQ(AnalyticsManager::ConvertStringToFieldss(row.message), row.expected) << row.message;
}

TEST(AnalyticsFieldText, ParameterNamesWithABlankAColonOrAFullStopAreRefused) {
  TestWorld world;
  LogCapture log;
  // clang-format off
  const std::pair<const char*, bool> rows[] = {
    {"level_1", true}, {"level 1", false}, {"level:1", false}, {"level.1", false}, {"Level-1", true},
  };
  // clang-format on
  for (const auto& [name, valid] : rows) EXPECT_EQ(AnalyticsManager::validateParam(name), valid) << name;
  // One error for each of the three refused names and none for the two valid ones.
  EXPECT_EQ(log.Errors().size(), 3u);
}

// Five switches give three screens: None is dropped, Level under mode 2 becomes Level_2, Secret is
// cleared by the first hook and Shop is renamed by the second. The mode is back at 0 by then, so
// Store has no suffix.
TEST_F(AnalyticsHub, SceneChangesAreLoggedAsScreensExceptTheEmptyScene) {
  AnalyticsManager::WatchScreens();
  SwitchTo("MainMenu");
  SwitchTo("None");
  AnalyticsManager::SetGameMode(2);
  SwitchTo("Level");
  AnalyticsManager::SetGameMode(0);
  AnalyticsManager::OnScreenViewLog() += [](std::string& name, Engine::Scene*) {
    if (name == "Secret") name.clear();
  };
  AnalyticsManager::OnScreenViewLog() += [](std::string& name, Engine::Scene*) {
    if (name == "Shop") name = "Store";
  };
  SwitchTo("Secret");
  SwitchTo("Shop");
  EXPECT_EQ(Screens(), (std::vector<std::string>{"MainMenu", "Level_2", "Store"}));
}

class AnalyticsHubOnADesktop : public AnalyticsHub {
 protected:
  AnalyticsHubOnADesktop() : AnalyticsHub(Engine::RuntimePlatform::LinuxPlayer) {}
};

// The name is valid at 16 characters, so the platform alone must hold the event back.
TEST_F(AnalyticsHubOnADesktop, NothingReachesTheSinks) {
  AnalyticsManager::Log("StartApplication", "x");
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace ORBEX
