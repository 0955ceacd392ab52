/*
 * Runs the bundle-fed storage from its start-up Init against small archives written to the
 * streaming folder. Each test that needs bundles writes them before Start, then steps frames until
 * the language is ready and, where clips are expected, until no read is in flight. What listeners
 * heard is collected in vectors, so both the tables and the order of announcements can be checked.
 */
#include "audio/bundles/LocalizationBundles.h"

#include <gtest/gtest.h>

#include "audio/bundles/BundleStoreFixture.h"
#include "audio/bundles/LocalizationBundlesStorage.h"
#include "framework/core/LocalizationManager.h"

namespace ORBEX::AssetBundles {
namespace {

using L = Languages::Language;
using Testing::BundleStoreFixture;

// The bundles are read from the streaming folder (no storage root).
class LocalizationBundlesTest : public BundleStoreFixture {
 protected:
  void WriteBundles(bool english, bool russian, bool nonLanguage) {
    if (english) WriteData("streaming/AndroidBundles/english.locale", Archive({"voice_en_a", "voice_en_b"}));
    if (russian) WriteData("streaming/AndroidBundles/russian.locale", Archive({"voice_ru_a", "voice_ru_b"}));
    if (nonLanguage) WriteData("streaming/AndroidBundles/nonlanguage.locale", Archive({"chime"}));
  }
  // Launches with one device language, clears the global storage path and only then calls Init,
  // because creating the storage starts the bundle loads. A storage of another type makes the cast
  // null, which is reported here before the caller uses it.
  std::shared_ptr<LocalizationBundles> Start(const std::string& deviceLanguage) {
    LaunchStore("", {deviceLanguage});
    ORBEXSettings::settings().global_bundle_storage_path.clear();
    LocalizationBundlesStorage::Init();
    auto storage = std::dynamic_pointer_cast<LocalizationBundles>(LocalizationManager::storage());
    EXPECT_TRUE(storage) << "the store installs the bundle storage";
    return storage;
  }
  static bool Has(const Localization::LocalizationStorage::ClipTable& table, const std::string& name) {
    return table.count(name);
  }
};

TEST_F(LocalizationBundlesTest, TheLanguageAndNonLanguageTablesFillFromTheirBundles) {
  WriteBundles(true, true, true);
  auto storage = Start("English");
  std::vector<L> announced;
  LocalizationManager::OnLanguageLoaded().Add([&](L lang) { announced.push_back(lang); });
  EXPECT_EQ(storage->target_lang, L::English);
  // Readiness covers the language clips alone; waiting for zero reads as well lets the separate
  // non-language read deliver "chime" before it is checked.
  ASSERT_TRUE(StepUntil([&] { return storage->IsLanguageReady() && storage->readsInFlight() == 0; }));
  EXPECT_TRUE(Has(storage->language_sounds, "voice_en_a"));
  EXPECT_TRUE(Has(storage->nonlanguage_sounds, "chime"));
  EXPECT_EQ(LocalizationManager::GetSound("voice_en_b")->Name(), "voice_en_b");
  EXPECT_EQ(announced, std::vector<L>{L::English});

  std::vector<L> targets;
  storage->OnTargetChanged.Add([&](L lang) { targets.push_back(lang); });
  LocalizationManager::SetLanguage(L::Russian);
  EXPECT_EQ(storage->target_lang, L::Russian);
  // No frame has run since SetLanguage, so the target is already Russian while the Russian clips
  // cannot be in yet.
  EXPECT_FALSE(storage->IsLanguageReady());
  ASSERT_TRUE(StepUntil([&] { return storage->IsLanguageReady() && storage->readsInFlight() == 0; }));
  EXPECT_TRUE(Has(storage->language_sounds, "voice_ru_a"));
  // The new language replaces the table's content; clips of the old one are not kept beside it.
  EXPECT_FALSE(Has(storage->language_sounds, "voice_en_a"));
  EXPECT_EQ(targets, std::vector<L>{L::Russian});
  EXPECT_EQ(announced, (std::vector<L>{L::English, L::Russian}));
  LocalizationManager::SetLanguage(L::Russian);
  EXPECT_EQ(targets, std::vector<L>{L::Russian}) << "the current target again does nothing";
}

// A switch while the first language's clips are still being read: that read is dropped, and
// only the second language's clips fill the table and announce it.
TEST_F(LocalizationBundlesTest, AReadStartedForThePreviousLanguageIsDropped) {
  WriteBundles(true, true, true);
  auto storage = Start("English");
  auto bundle = BundlesManager::GetBundle(BundlesManager::localizedBundle);
  // Stops in the gap between the bundle being loaded and its clips being read. The two assertions
  // below confirm that gap: had the English read already finished, the switch would overtake
  // nothing.
  ASSERT_TRUE(StepUntil([&] { return bundle->isLoaded(); }));
  ASSERT_GE(storage->readsInFlight(), 1) << "the English clips are being read";
  ASSERT_FALSE(storage->IsLanguageReady());
  struct Heard {
    L language;
    bool englishClips;
  };
  std::vector<Heard> announced;
  LocalizationManager::OnLanguageLoaded().Add([&](L lang) {
    // The table is sampled at the moment of the announcement. A check after the loop alone would
    // miss English clips that were announced as Russian and then overwritten.
    announced.push_back({lang, Has(storage->language_sounds, "voice_en_a")});
  });
  LocalizationManager::SetLanguage(L::Russian);
  ASSERT_TRUE(StepUntil([&] { return storage->IsLanguageReady() && storage->readsInFlight() == 0; }));
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0].language, L::Russian);
  EXPECT_FALSE(announced[0].englishClips) << "Russian was declared ready with the English clips";
  EXPECT_TRUE(Has(storage->language_sounds, "voice_ru_a"));
}

TEST_F(LocalizationBundlesTest, AMissingLanguageBundleFallsBackToTheMainLanguage) {
  // A first launch makes the main language known, so the bundles can be chosen before Start
  // launches again. With English as main, only english.locale is written and the device asks for
  // Russian, whose bundle is absent.
  LaunchStore();
  const L main = Languages::GetMainLanguage();
  const L other = main == L::English ? L::Russian : L::English;
  WriteBundles(main == L::English, main == L::Russian, false);
  auto storage = Start(Languages::Name(other));
  ASSERT_TRUE(StepUntil([&] { return storage->IsLanguageReady() && storage->readsInFlight() == 0; }));
  EXPECT_EQ(storage->loaded_lang, main);
  EXPECT_FALSE(storage->language_sounds.empty());
  // The absent non-language bundle leaves its table empty and a line in the log, without holding
  // back language readiness.
  EXPECT_TRUE(storage->nonlanguage_sounds.empty());
  EXPECT_TRUE(log().Contains("Local load failed: bundle 'nonlanguage.locale'"));
}

TEST_F(LocalizationBundlesTest, WhenEvenTheMainLanguageFailsItIsReadyWithoutVoices) {
  LaunchStore();
  auto storage = Start(Languages::Name(Languages::GetMainLanguage()));
  ASSERT_TRUE(StepUntil([&] { return storage->IsLanguageReady(); }));
  // The main language counts as loaded although no bundle was written, so code waiting for
  // readiness is released with an empty table.
  EXPECT_EQ(storage->loaded_lang, Languages::GetMainLanguage());
  EXPECT_TRUE(storage->language_sounds.empty());
}

TEST_F(LocalizationBundlesTest, WithTheStoreOffTheBuiltInStorageStays) {
  Launch();
  LocalizationBundlesStorage::Init();
  EXPECT_FALSE(std::dynamic_pointer_cast<LocalizationBundles>(LocalizationManager::storage()));
}

}  // namespace
}  // namespace ORBEX::AssetBundles
