/*
 * Checks when the manifest is answered at once, when a loader is made and which cache key it gets,
 * and how bundle names become languages. The schedule test inspects the loader without stepping
 * frames, while the joining test serves a real archive from the test server and steps until both
 * handlers have run. Every case starts from its own launch, because manifest state is shared by
 * the whole process.
 */
#include "audio/bundles/MainManifest.h"

#include <gtest/gtest.h>

#include <optional>

#include "audio/bundles/BundleStoreFixture.h"
#include "audio/bundles/LoadManifestBundle.h"
#include "engine/io/DateTime.h"
#include "engine/scene/PlayerPrefs.h"
#include "framework/core/Utils.h"

namespace ORBEX::AssetBundles {
namespace {

using L = Languages::Language;
using Testing::BundleStoreFixture;

class MainManifestTest : public BundleStoreFixture {
 protected:
  // Builds a stored refresh time by taking whole days off the current UTC ticks, in the text form
  // the time preference uses.
  static std::string DaysAgo(int days) {
    return Utils::TimeStampText(Engine::DateTime::UtcNow().Ticks() - days * Engine::DateTime::TicksPerDay);
  }
};

TEST_F(MainManifestTest, OffItAnswersNullAtOnceAndTouchesNoPreference) {
  // Covers both ways of being off: the whole store disabled, then the store on with only the
  // manifest logic disabled.
  for (const bool storeOn : {false, true}) {
    if (storeOn) LaunchStore();  // the manifest logic is Disabled by default
    else Launch();
    int calls = 0;
    EXPECT_EQ(MainManifest::GetManifest(
                  [&](Engine::BundleManifestPtr manifest) {
                    EXPECT_FALSE(manifest);
                    ++calls;
                  },
                  false),
              nullptr);
    // No frame was stepped, so the handler must have run inside GetManifest itself.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(MainManifest::GetState(), MainManifest::State::NotFound);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(MainManifest::lastManifestCachePref)) << storeOn;
  }
  EXPECT_THROW(MainManifest::GetManifest({}, false), std::invalid_argument);
}

// The cache counter moves on the schedule (or on request) and only with network; its value
// modulo 15, plus one, multiplies the global assets version in the manifest's cache key.
TEST_F(MainManifestTest, TheCacheCounterMovesOnItsScheduleAndKeysTheManifest) {
  // One row is a stored counter and its circumstances, then the expected outcome. First row: 14 %
  // 15 is 14, no refresh time is stored, so 15 is saved and the factor is 16. Second row: 15 % 15
  // is 0 and one day of seven has passed, so 15 stays stored and the factor is 1.
  struct Case {
    int stored;
    int delay;
    std::optional<int> daysAgo;  // when the last refresh was stored
    bool reachable;
    bool forced;
    int after;
    std::uint32_t factor;
    // False for the zero-delay row although its counter moves: without a schedule there is no
    // refresh time to keep.
    bool timeWritten;
  };
  // clang-format off
  const Case cases[] = {
    {14, 7, std::nullopt, true,  false, 15, 16, true},
    {15, 7, 1,            true,  false, 15,  1, false},
    { 3, 7, 6,            true,  false,  3,  4, false},
    { 3, 7, 8,            true,  false,  4,  5, true},
    { 3, 0, std::nullopt, true,  false,  4,  5, false},
    { 3, 7, std::nullopt, false, false,  3,  4, false},
    { 3, 7, 1,            true,  true,   4,  5, true},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Relaunched for each row: a loader left from the row before would be joined, and the counter
    // would never be looked at. The version 7 shows up as the multiplier in the expected hash.
    LaunchStore(R"("custom_global_assets_version": 7)", {},
                R"("manifest_state": 6, "update_manifest_delay": )" + std::to_string(c.delay));
    // Clears the counter and refresh time that the previous row left in the preferences.
    Engine::PlayerPrefs::DeleteAll();
    Engine::PlayerPrefs::SetInt(MainManifest::lastManifestCachePref, c.stored);
    const std::string stamp = c.daysAgo ? DaysAgo(*c.daysAgo) : "";
    if (c.daysAgo) Engine::PlayerPrefs::SetString(MainManifest::timeCheckManifestPref, stamp);
    if (!c.reachable) Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    // A loader is expected in every row, the unreachable one included, since lack of network only
    // stops the refresh.
    auto loader = std::dynamic_pointer_cast<LoadManifestBundle>(
        MainManifest::GetManifest([](Engine::BundleManifestPtr) {}, c.forced));
    ASSERT_TRUE(loader) << c.stored;
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(MainManifest::lastManifestCachePref), c.after) << c.stored << " " << c.delay;
    EXPECT_EQ(loader->bundle_hash(), Engine::Hash128(0, 0, 0, 7 * c.factor)) << c.stored << " " << c.delay;
    // Compared with the text planted above, so a changed value means this call wrote a new time; a
    // row that is not due must leave it alone.
    EXPECT_EQ(Engine::PlayerPrefs::GetString(MainManifest::timeCheckManifestPref) != stamp, c.timeWritten)
        << c.stored << " " << c.delay;
    EXPECT_EQ(loader->allowed_attempts(), 0);
    EXPECT_FALSE(loader->allow_update_app_dialogue());
    EXPECT_EQ(loader->bundle_url(), Root() + "AndroidBundles/7/AndroidBundles");
  }
}

TEST_F(MainManifestTest, CallersWhileItLoadsJoinOneLoaderAndHearItInOrder) {
  // The manifest text holds one bundle per line: name, tab, then a hash of 32 hex digits.
  const std::string manifestText = "english.locale\t" + std::string(32, 'a') + "\n";
  const std::string archive =
      Engine::AssetBundleWriter().Add("AssetBundleManifest", Engine::AssetKind::Text, manifestText).Write();
  server.Get("/store/AndroidBundles/AndroidBundles", [&] { return Response{200, archive}; });
  LaunchStore("", {}, R"("manifest_state": 6)");
  std::vector<std::string> heard;
  auto first = MainManifest::GetManifest(
      [&](Engine::BundleManifestPtr m) {
        // Comparing with instance() proves the manifest was buffered before the first caller heard
        // of it.
        heard.push_back(std::string("first ") + (MainManifest::instance() == m && m ? "buffered" : "missing"));
      },
      false);
  // Forced on purpose: on its own this call would move the counter, but the load in flight takes
  // precedence.
  auto second = MainManifest::GetManifest([&](Engine::BundleManifestPtr m) { heard.push_back(m ? "second" : "null"); },
                                          true);
  EXPECT_EQ(first, second);
  // The first call took the counter from its default 0 to 1; a second step would have made it 2.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(MainManifest::lastManifestCachePref), 1) << "the joined call moved nothing";
  first->LoadAsync();
  ASSERT_TRUE(StepUntil([&] { return heard.size() == 2; }));
  EXPECT_EQ(heard, (std::vector<std::string>{"first buffered", "second"}));
  EXPECT_EQ(MainManifest::GetState(), MainManifest::State::Loaded);
  // Both callers were served by a single download.
  EXPECT_EQ(server.Requests("/store/AndroidBundles/AndroidBundles"), 1);
  EXPECT_EQ(MainManifest::instance()->GetAssetBundleHash("english.locale").ToHex(), std::string(32, 'a'));
}

TEST_F(MainManifestTest, LanguagesAreTheLocalOnesThenEveryLanguageWithABundle) {
  LaunchStore(R"("localized_local_storage": ["German"])");
  std::string error;
  // Mixes letter case, a name that is no language, and English twice under different spellings.
  // The expected list has the local German first, then each language once in manifest order.
  const auto manifest = Engine::BundleManifest::Parse("English.locale\t" + std::string(32, '1') +
                                                          "\nnonlanguage.locale\t" + std::string(32, '2') +
                                                          "\nRUSSIAN.locale\t" + std::string(32, '3') +
                                                          "\nenglish.locale\t" + std::string(32, '4') + "\n",
                                                      error);
  ASSERT_TRUE(manifest) << error;
  std::vector<std::string> other;
  const auto languages = MainManifest::GetAvailableInManifes(manifest, &other);
  ASSERT_TRUE(languages);
  EXPECT_EQ(*languages, (std::vector<L>{L::German, L::English, L::Russian}));
  EXPECT_EQ(other, std::vector<std::string>{"nonlanguage.locale"});
  EXPECT_FALSE(MainManifest::GetAvailableInManifes(nullptr, nullptr));
}

}  // namespace
}  // namespace ORBEX::AssetBundles
