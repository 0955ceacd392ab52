/*
 * Tests the manager through whole starts of the application. A test writes settings, tables or
 * sounds, calls Launch for a fresh runtime on those folders, and then Start, which records
 * announcements and runs the start-up hook; a test of the early state leaves Start out. The
 * folders last for the whole test, so a second Launch sees what the first one saved. Results are
 * judged by returned values, by the error lines of the localization channel and by the announced
 * languages.
 */
#include "framework/core/LocalizationManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/scene/PlayerPrefs.h"
#include "framework/core/InitLocalization.h"
#include "framework/core/LanguageAudio.h"
#include "framework/core/LocalizationFixture.h"
#include "framework/core/LocalizationResources.h"
#include "framework/core/LocalizationText.h"
#include "framework/core/ORBEXSettings.h"

using namespace ORBEX;
using L = Languages::Language;
using Engine::LogType;

namespace {

// A tenth of a second of silence as 16-bit mono PCM.
std::string SilentWav() {
  const std::uint32_t samples = 4410, rate = 44100, dataBytes = samples * 2;
  std::string wav = "RIFF";
  // Both helpers append the number's bytes as they lie in memory, which matches the little-endian
  // WAV fields on a little-endian machine.
  auto put32 = [&](std::uint32_t v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
  auto put16 = [&](std::uint16_t v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
  // The RIFF size leaves out the first 8 bytes of the 44-byte header: 36 + 8820 = 8856.
  put32(36 + dataBytes);
  wav += "WAVEfmt ";
  // The format chunk is 16 bytes long: PCM (1), one channel, 44100 samples a second, 88200 bytes a
  // second, 2 bytes a frame, 16 bits a sample.
  put32(16);
  put16(1);
  put16(1);
  put32(rate);
  put32(rate * 2);
  put16(2);
  put16(16);
  wav += "data";
  put32(dataBytes);
  wav.append(dataBytes, '\0');
  return wav;
}

class LocalizationManagerTest : public ORBEX::Testing::LocalizationFixture {
 protected:
  // The start-up hook with its gate open, counting the announcements.
  void Start() {
    // Added before Init, or the announcement made during start-up would be missed. It is added
    // again on each start because handlers do not carry over to a new runtime.
    LocalizationManager::OnLanguageLoaded().Add([this](L lang) { announced.push_back(lang); });
    Localization::InitLocalization::Init();
  }
  // Belongs to the fixture and not to the runtime, so a test that launches twice has to clear it
  // in between.
  std::vector<L> announced;
};

// Never calls Start, so storage and table are both missing throughout.
TEST_F(LocalizationManagerTest, BeforeStartUpEveryCallAnswersWithoutAStorage) {
  struct Row {
    const char* format;
    std::string key, defValue, expected;
    bool earlyError;
  };
  const Row rows[] = {
      {"none", "play_btn", "####", "####", false},  // GetString(key): texts switched off, silently
      {"none", "play_btn", "Play", "Play", false},
      {"JsonSingleRoot", "play_btn", "Play", "Play", true},
  };
  for (const Row& row : rows) {
    WriteSettings(std::string(R"("locale_text_format": ")") + row.format + "\"");
    Launch({"Russian"});
    // Drops the earlier lines, so the count below covers this one GetString call.
    log().Clear();
    EXPECT_EQ(LocalizationManager::GetString(row.key, row.defValue), row.expected) << row.format;
    EXPECT_EQ(LocalizationLines(LogType::Error).size(), row.earlyError ? 1u : 0u) << row.format;
  }
  // The log still holds the last row's output, which is the row that expects an error.
  EXPECT_EQ(LocalizationLines(LogType::Error).front(),
            "You try to get the string [play_btn] early. Resources are still being analyzed. Everything should be "
            "ready during the transition from the initialization scene.");
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "####");
  EXPECT_EQ(LocalizationManager::GetLanguage(), L::Russian);  // detected, not yet made ready
  log().Clear();
  EXPECT_EQ(LocalizationManager::GetSound("Click"), nullptr);
  LocalizationManager::AddSound(nullptr, true);
  // The null clip gets its own message and not the early one, although there is no storage either.
  EXPECT_EQ(LocalizationLines(LogType::Error),
            (std::vector<std::string>{"You try to get the AudioClip [Click] early. " +
                                          std::string(LocalizationManager::earlyTryMessage),
                                      "You try to add the NULL AudioClip"}));
}

// A Ukrainian device is given Russian, so both the detection and the saved choice can be told
// apart from the device's own language. The English table is there so that Russian text cannot be
// the only one available.
TEST_F(LocalizationManagerTest, TheFirstStartMakesTheDetectedLanguageReadyAndSavesItTheNextStartKeepsIt) {
  WriteSettings(R"("locale_text_format": "JsonSingleRoot")");
  WriteTable("english", ".json", JsonTable({{"play_btn", "Play"}}));
  WriteTable("russian", ".json", JsonTable({{"play_btn", "Играть"}}));
  Launch({"Ukrainian"});
  Start();
  EXPECT_EQ(announced, std::vector<L>{L::Russian});
  EXPECT_EQ(LocalizationManager::GetLanguage(), L::Russian);
  EXPECT_EQ(Languages::GetLanguageName(), "Russian");
  EXPECT_EQ(LocalizationManager::GetString("play_btn", "Play"), "Играть");  // built-in: in place before the event
  EXPECT_EQ(LocalizationManager::loaded_text_lang(), L::Russian);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("CurrentLanguage"), 30);
  runtime->Step();  // the save asked for the next frame

  Launch({"English"});  // the device changed; the saved choice stands
  announced.clear();
  Start();
  EXPECT_EQ(announced, std::vector<L>{L::Russian});
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Играть");
}

// Deleting the saved key after the first switch makes a later save visible: the key would come
// back. It must stay away through the two calls that should do nothing.
TEST_F(LocalizationManagerTest, SwitchingReloadsSavesAndAnnouncesOnceAndTheSameLanguageDoesNothing) {
  WriteSettings(R"("locale_text_format": "XmlSingleRoot")");
  WriteTable("english", ".xml", XmlTable({{"play_btn", "Play"}}));
  WriteTable("russian", ".xml", XmlTable({{"play_btn", "Играть"}}));
  Launch({"English"});
  Start();
  Languages::SetLanguage(L::Russian);
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Играть");
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("CurrentLanguage"), 30);
  Engine::PlayerPrefs::DeleteKey("CurrentLanguage");
  Languages::SetLanguageByName("Russian");  // already loaded: no reload, no event, no save
  Languages::SetLanguageByName("english");  // names are exact: nothing
  // One entry from the start and one from the switch; the repeated and the misspelled name added
  // none.
  EXPECT_EQ(announced, (std::vector<L>{L::English, L::Russian}));
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("CurrentLanguage"));
  Languages::SetLanguageByName("English");
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
  EXPECT_EQ(announced.back(), L::English);
}

// No settings are written, so the default list of languages applies, and German is not on it. The
// second English entry is the announcement that follows the refusal.
TEST_F(LocalizationManagerTest, ALanguageTheProjectDoesNotOfferIsRefusedAndTheCurrentOneAnnouncedAgainUnsaved) {
  Launch({"English"});
  Start();
  Engine::PlayerPrefs::DeleteKey("CurrentLanguage");
  log().Clear();
  Languages::SetLanguage(L::German);
  EXPECT_EQ(LocalizationLines(LogType::Error),
            std::vector<std::string>{"Language are not available for project German"});
  EXPECT_EQ(LocalizationManager::GetLanguage(), L::English);
  EXPECT_EQ(announced, (std::vector<L>{L::English, L::English}));
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("CurrentLanguage"));
}

// The device speaks German, yet the one refusal logged names English. With nothing loaded,
// GetLanguage still gives German.
TEST_F(LocalizationManagerTest, WithNoLanguageOfferedNothingBecomesReadyAndTheDeviceLanguageIsReported) {
  WriteSettings(R"("available_languages": [])");
  Launch({"German"});
  Start();
  EXPECT_EQ(LocalizationLines(LogType::Error),
            std::vector<std::string>{"Language are not available for project English"});
  EXPECT_TRUE(announced.empty());
  EXPECT_FALSE(LocalizationManager::storage()->IsLanguageReady());
  EXPECT_EQ(LocalizationManager::GetLanguage(), L::German);
}

// The two causes act differently: with bundle storage on, Init returns without installing
// anything, while a closed gate makes it throw.
TEST_F(LocalizationManagerTest, TheGateAndTheBundleStorageKeepTheHookFromInstallingAStorage) {
  WriteSettings(R"("asset_bundle_storage_enabled": true)");
  Launch();
  Start();
  EXPECT_EQ(LocalizationManager::storage(), nullptr);
  // Replaces the whole settings file, so the bundle flag is gone and the closed gate alone
  // accounts for the second result.
  WriteSettings(R"("static_awake_initialization": false)");
  Launch();
  ORBEXSettings::settings();  // the gate closes when the settings are read
  EXPECT_THROW(Localization::InitLocalization::Init(), AwakeStatic::SkipAwakeStatic);
  EXPECT_EQ(LocalizationManager::storage(), nullptr);
}

// Covers a name clash within one folder tree, a name present in both sets, and what a language
// switch does to the second case.
TEST_F(LocalizationManagerTest, SoundsAreFoundByNameIgnoringCaseTheLanguageOnesFirst) {
  WriteData("resources/Sounds/NonLanguage/Click.wav", SilentWav());
  WriteData("resources/Sounds/NonLanguage/Extra/click.wav", SilentWav());  // the same name: refused
  WriteData("resources/Sounds/NonLanguage/Hello.wav", SilentWav());
  WriteData("resources/Sounds/MultiLanguage/Russian/Hello.wav", SilentWav());
  Launch({"Russian"});
  Start();
  // The clash between Click and click is logged as one exception and does not stop the start; the
  // later checks still find the other clips.
  EXPECT_EQ(log().Count(LogType::Exception), 1);
  EXPECT_TRUE(log().Contains("Can't add sound [click]"));
  const auto storage = LocalizationManager::storage();
  // Asked in capitals while the file is Click.wav and the stored key is "click".
  ASSERT_NE(LocalizationManager::GetSound("CLICK"), nullptr);
  EXPECT_EQ(LocalizationManager::GetSound("click"), storage->nonlanguage_sounds.at("click"));
  // Hello exists in both sets, and the Russian clip wins.
  EXPECT_EQ(Audio::LanguageAudio::GetSoundByName("hello", false), storage->language_sounds.at("hello"));
  log().Clear();
  EXPECT_EQ(LocalizationManager::GetSound("Missing"), nullptr);
  EXPECT_EQ(LocalizationLines(LogType::Error), std::vector<std::string>{"Sound [Missing] not found!"});

  // The switch empties the language set within the same storage object, so the
  // language-independent Hello, hidden until now, is found.
  Languages::SetLanguage(L::English);  // English has no clips of its own
  EXPECT_TRUE(storage->language_sounds.empty());
  EXPECT_EQ(LocalizationManager::GetSound("hello"), storage->nonlanguage_sounds.at("hello"));
}

// GetSound logs when both lookups fail, so the empty log shows that one of them reports success
// with a null clip when there are no sound files.
TEST_F(LocalizationManagerTest, WithoutLanguageIndependentClipsAMissingSoundIsNullWithoutALog) {
  Launch();
  Start();
  log().Clear();
  EXPECT_EQ(LocalizationManager::GetSound("Anything"), nullptr);
  EXPECT_TRUE(LocalizationLines(LogType::Error).empty());
}

// Both none and Obsolete take the default branch and give an empty extension.
TEST_F(LocalizationManagerTest, FileExtensionsByFormat) {
  const std::pair<TextFormat, const char*> rows[] = {
      {TextFormat::none, ""},     {TextFormat::JsonSingleRoot, ".json"},  {TextFormat::XmlSingleRoot, ".xml"},
      {TextFormat::Obsolete, ""}, {TextFormat::JsonSeveralRoot, ".json"}, {TextFormat::XmlSeveralRoot, ".xml"},
  };
  for (const auto& [format, extension] : rows) EXPECT_EQ(LocalizationManager::FileExtension(format), extension);
}

}  // namespace
