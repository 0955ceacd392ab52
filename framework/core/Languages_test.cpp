/*
 * Checks language detection, the mapping of device languages and the lookups over the project's
 * lists. Each case sets its surroundings through the fixture: settings first where they matter,
 * then a launch with a given device language, then the plugin answer or the saved preference. Most
 * calls go straight to Languages without InitLocalization::Init, so the results come from the
 * settings, preferences and device of the latest launch.
 */
#include "framework/core/Languages.h"

#include <gtest/gtest.h>

#include "engine/scene/PlayerPrefs.h"
#include "engine/sdk/SdkSettings.h"
#include "framework/core/LocalizationFixture.h"
#include "framework/core/LocalizationManager.h"

using namespace ORBEX;
using L = Languages::Language;
using Engine::RuntimePlatform;

namespace {

class LanguagesTest : public ORBEX::Testing::LocalizationFixture {};

TEST_F(LanguagesTest, DetectionTakesTheSavedChoiceThenTheDeviceThenItsNeighbourThenTheMainLanguage) {
  struct Row {
    const char* what;
    const char* device;
    const char* offered;  // settings member text
    int saved;            // "CurrentLanguage"; 0: none
    bool checkAvailable;
    L expected;
    // Android is the default, so only the rows about an unknown language elsewhere name a
    // platform.
    RuntimePlatform platform = RuntimePlatform::Android;
  };
  // Saved numbers are enumeration values: 30 is Russian and wins over an English device, while 15
  // is German, which that row does not offer, so the Russian device decides. 42 is the unknown
  // language's number; it has no member and passes through only when availability is not tested.
  const Row rows[] = {
      {"an offered device language", "Russian", R"(["English", "Russian"])", 0, true, L::Russian},
      {"a saved choice beats the device", "English", R"(["English", "Russian"])", 30, true, L::Russian},
      {"a saved choice no longer offered is ignored", "Russian", R"(["English", "Russian"])", 15, true, L::Russian},
      {"Ukrainian devices get Russian", "Ukrainian", R"(["English", "Russian"])", 0, true, L::Russian},
      {"Belarusian devices get Russian", "Belarusian", R"(["English", "Russian"])", 0, true, L::Russian},
      {"Latvian without Russian: the main language", "Latvian", R"(["English", "German"])", 0, true, L::English},
      {"without the availability test the device wins", "Ukrainian", R"(["English", "Russian"])", 0, false,
       L::Ukrainian},
      {"an unoffered device language: English", "German", R"(["English", "Russian"])", 0, true, L::English},
      {"no English offered: the first language", "German", R"(["Russian", "French"])", 0, true, L::Russian},
      {"a Catalan device reads as Spanish", "Catalan", R"(["English", "Spanish"])", 0, true, L::Spanish},
      {"simplified Chinese reads as Chinese", "ChineseSimplified", R"(["English", "Chinese"])", 0, true, L::Chinese},
      {"traditional Chinese reads as Chinese", "ChineseTraditional", R"(["English", "Chinese"])", 0, true, L::Chinese},
      {"an unknown language on Android asks the Java locale", "Unknown", R"(["English", "Russian"])", 0, true,
       L::Russian},
      {"an unknown language elsewhere stays unknown", "Unknown", R"(["English", "Russian"])", 0, false,
       static_cast<L>(42), RuntimePlatform::LinuxPlayer},
      {"an unknown language elsewhere is never offered", "Unknown", R"(["English", "Russian"])", 0, true, L::English,
       RuntimePlatform::LinuxPlayer},
      {"nothing offered: English", "Russian", "[]", 0, true, L::English},
  };
  for (const Row& row : rows) {
    WriteSettings(std::string(R"("available_languages": )") + row.offered);
    Launch({row.device, "1.0.0", row.platform});
    // Set for every row but read only where an Android device reports "Unknown"; the other rows
    // get their language from the launch.
    Engine::Sdk::SdkSettings::Current().plugins.deviceLanguage = "Russian";  // what the Java locale answers
    // The preference is deleted when a row has none, so a choice stored by an earlier row cannot
    // decide this one.
    if (row.saved) Engine::PlayerPrefs::SetInt("CurrentLanguage", row.saved);
    else Engine::PlayerPrefs::DeleteKey("CurrentLanguage");
    EXPECT_EQ(Languages::DetectLanguage(row.checkAvailable), row.expected) << row.what;
  }
}

// Afrikaans has no member here: its platform number is 0, which passes through unchanged and reads
// as None.
TEST_F(LanguagesTest, TheDeviceLanguageMapsThePlatformsNumbering) {
  const std::pair<const char*, L> rows[] = {
      {"Catalan", L::Spanish}, {"ChineseSimplified", L::Chinese}, {"ChineseTraditional", L::Chinese},
      {"Russian", L::Russian}, {"Vietnamese", L::Vietnamese},     {"Afrikaans", L::None},
  };
  for (const auto& [device, expected] : rows) {
    Launch({device});
    EXPECT_EQ(Languages::GetOSLanguage(), expected) << device;
  }
  // One language from the list and one outside it, both taken from the device with no choice saved
  // by the test.
  Launch({"Turkish"});
  EXPECT_TRUE(Languages::IsMuslim());
  Launch({"Russian"});
  EXPECT_FALSE(Languages::IsMuslim());
}

TEST_F(LanguagesTest, TheJavaLocaleAnswersByNameIgnoringCaseAndAnythingElseIsEnglish) {
  const std::pair<const char*, L> rows[] = {{"russian", L::Russian}, {"German", L::German}, {"Klingon", L::English}};
  for (const auto& [answer, expected] : rows) {
    // "Unknown" on the launch's default platform leads to the Java locale, so the answer set next
    // decides. "Klingon" matches no member name and falls back to English.
    Launch({"Unknown"});
    Engine::Sdk::SdkSettings::Current().plugins.deviceLanguage = answer;
    EXPECT_EQ(Languages::GetOSLanguage(), expected) << answer;
  }
}

TEST_F(LanguagesTest, MainNextAndLocalStorageFollowTheProjectsLists) {
  // English is deliberately not first, so the main language check shows that it is preferred over
  // the front of the list.
  WriteSettings(R"("available_languages": ["Russian", "English", "German"], "localized_local_storage": ["German"])");
  Launch({"English"});
  EXPECT_EQ(Languages::GetMainLanguage(), L::English);
  EXPECT_EQ(Languages::GetNextLanguage(), L::German);  // English is detected (no storage yet)
  // 15 is German, the last offered language, so the next one is the first, Russian. Writing the
  // preference is enough to change the current language here, without a call to SetLanguage.
  Engine::PlayerPrefs::SetInt("CurrentLanguage", 15);
  EXPECT_EQ(Languages::GetNextLanguage(), L::Russian);  // wraps round
  EXPECT_EQ(Languages::IndexOfLocalStorage(L::German), 0);
  EXPECT_EQ(Languages::IndexOfLocalStorage(L::Russian), -1);
  EXPECT_EQ(Languages::IndexOfLocalStorage(L::None), -1);
  EXPECT_TRUE(Languages::IsLocalStorage(L::German));
  // One language with a neighbour and one without, which comes back as it is. Neither result
  // depends on what is offered.
  EXPECT_EQ(Languages::GetOverrideLanguage(L::Lithuanian), L::Russian);
  EXPECT_EQ(Languages::GetOverrideLanguage(L::Polish), L::Polish);
}

TEST_F(LanguagesTest, MemberNamesReadIgnoringCase) {
  L lang = L::None;
  EXPECT_TRUE(Languages::TryParseIgnoreCase("english", lang));
  EXPECT_EQ(lang, L::English);
  EXPECT_TRUE(Languages::TryParseIgnoreCase("SERBOCROATIAN", lang));
  EXPECT_EQ(lang, L::SerboCroatian);
  // A near miss is refused; only letter case may differ.
  EXPECT_FALSE(Languages::TryParseIgnoreCase("Englsh", lang));
  // Name gives the member's exact spelling, which SetLanguageByName compares with case counted.
  EXPECT_EQ(Languages::Name(L::Taiwanese), "Taiwanese");
}

}  // namespace
