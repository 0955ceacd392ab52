/*
 * Exercises the bundles of a store through the manager that hands them out, from address building
 * to loading for a scene change. Each test launches the runtime, and the ones with a store then
 * edit the shared settings or a bundle's own fields before asking for an address, a cache answer
 * or a load. Tests that really load first write an archive under the streaming folder and clear
 * the storage root, so that addresses lead there. They then step the runtime until the bundle
 * reports itself open.
 */
#include "audio/bundles/ManagedBundle.h"

#include <gtest/gtest.h>

#include "audio/bundles/BundleStoreFixture.h"
#include "audio/bundles/LoadManifestBundle.h"
#include "audio/bundles/MainManifest.h"
#include "engine/bundle/BundleCache.h"
#include "engine/core/Application.h"
#include "engine/scene/PlayerPrefs.h"
#include "framework/core/LocalizationManager.h"
#include "framework/core/SceneLoaderBase.h"

namespace ORBEX::AssetBundles {
namespace {

using L = Languages::Language;
using P = Engine::RuntimePlatform;
using Testing::BundleStoreFixture;

class ManagedBundleTest : public BundleStoreFixture {};

// Launch, unlike LaunchStore, leaves the store settings null, so the static calls below must cope
// with that instead of reading through the pointer.
TEST_F(ManagedBundleTest, WithTheStoreOffEveryEntryPointIsInert) {
  Launch();
  EXPECT_EQ(BundlesManager::settings(), nullptr);
  EXPECT_EQ(BundlesManager::CountBundles(), 0);
  EXPECT_NO_THROW(BundlesManager::StaticAwake());
  EXPECT_NO_THROW(BundlesManager::UpdateAndReloadAllBundles());
  EXPECT_EQ(MainManifest::GetState(), MainManifest::State::NotFound);
  // The refresh above must leave no stored trace either, since no manifest was found whose version
  // could be remembered.
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(MainManifest::lastManifestCachePref));
}

// Addresses per platform, storage root, language and version folder; the name is always the
// lower-case file name the address ends in.
TEST_F(ManagedBundleTest, AddressesAndNamesFollowPlatformRootLanguageAndVersion) {
  struct Case {
    P platform;
    bool root;
    const char* members;
    int bundle;
    // A plain folder such as v12 goes into the address as it stands and gives hash 12. With gvf
    // the global assets version decides: version 3 gives the folder 3 and hash 3 under a storage
    // root, while no version gives no folder and hash 1. Without a root the folder is left out,
    // yet the hash is still 3.
    const char* versionFolder;
    L language;
    const char* url;  // after the root, or after <data>/streaming/ without one
    const char* name;
    Engine::Hash128 hash;
  };
  // clang-format off
  const Case cases[] = {
    {P::Android,       true,  "",                                   0, "gvf", L::English, "AndroidBundles/english.locale",               "english.locale",     {0, 0, 0, 1}},
    {P::IPhonePlayer,  true,  R"("custom_global_assets_version": 3)", 0, "gvf", L::Russian, "iOSBundles/3/russian.locale",                 "russian.locale",     {0, 0, 0, 3}},
    {P::OSXPlayer,     false, "",                                   0, "gvf", L::English, "StandaloneOSXBundles/english.locale",         "english.locale",     {0, 0, 0, 1}},
    {P::WindowsPlayer, true,  "",                                   1, "v12", L::None,    "StandaloneWindowsBundles/v12/nonlanguage.locale", "nonlanguage.locale", {0, 0, 0, 12}},
    {P::Android,       false, R"("custom_global_assets_version": 3)", 1, "gvf", L::None,    "AndroidBundles/nonlanguage.locale",           "nonlanguage.locale", {0, 0, 0, 3}},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Platform and language are fixed at launch, so every row launches anew. The root is cleared
    // only afterwards, which works because addresses are built from the settings when they are
    // asked for.
    LaunchStore(c.members, {c.language == L::Russian ? "Russian" : "English", "1.0.0", c.platform});
    if (!c.root) ORBEXSettings::settings().global_bundle_storage_path.clear();
    auto bundle = BundlesManager::GetBundle(c.bundle);
    ASSERT_TRUE(bundle);
    bundle->versionFolder = c.versionFolder;
    // The root is joined as it stands and so brings its own separator, whereas the streaming path
    // needs one added.
    const std::string base = c.root ? Root() : Engine::Application::StreamingAssetsPath() + "/";
    EXPECT_EQ(bundle->GetURL(c.language), base + c.url) << c.url;
    EXPECT_EQ(bundle->name(), c.name) << c.url << ": the name of a bundle without a loader";
    EXPECT_EQ(bundle->GetHash(), c.hash) << c.url;
    // PrepareLoader creates the loader, so the checks of a bundle without one must stay above this
    // line. An empty url makes it use the bundle's own address.
    EXPECT_EQ(bundle->PrepareLoader("")->bundle_url(), bundle->ToString());
    EXPECT_EQ(bundle->name(), Engine::BundleCache::FileName(bundle->ToString())) << c.url;
  }
}

TEST_F(ManagedBundleTest, TheManifestAddressAndTheBundlesByPostfix) {
  LaunchStore();
  // The manifest's file is named after its platform folder, hence the same word twice.
  EXPECT_EQ(LoadManifestBundle::GetMainManifestURL(), Root() + "AndroidBundles/AndroidBundles");
  EXPECT_EQ(BundlesManager::GetBundle(std::string("nonlanguage.locale")), BundlesManager::GetBundle(1));
  EXPECT_EQ(BundlesManager::GetBundle(std::string("none")), nullptr);
  ORBEXSettings::settings().global_bundle_storage_path.clear();
  EXPECT_EQ(LoadManifestBundle::GetMainManifestURL(),
            Engine::Application::StreamingAssetsPath() + "/AndroidBundles/AndroidBundles");
  ManagedBundle a(BundlesManager::settings()->bundles[0]), b(BundlesManager::settings()->bundles[0]);
  EXPECT_TRUE(a == b);
  // Equality compares the path alone, so changing one part of it is enough to tell two copies of
  // the same settings apart.
  b.path.prefix = "other";
  EXPECT_FALSE(a == b);
}

// An open bundle asked to load again is recognised by its name and kept with its clips.
TEST_F(ManagedBundleTest, AnOpenLocalizedBundleIsNotLoadedOverItsOwnClips) {
  WriteData("streaming/AndroidBundles/english.locale", Archive({"voice_welcome"}));
  LaunchStore();
  ORBEXSettings::settings().global_bundle_storage_path.clear();
  auto bundle = BundlesManager::GetBundle(BundlesManager::localizedBundle);
  bundle->LoadAsync();
  // The load completes over several frames, so the test steps until the bundle is there instead of
  // reading it right after the call.
  ASSERT_TRUE(StepUntil([&] { return bundle->isLoaded(); }));
  Engine::AudioClipPtr clip;
  ASSERT_TRUE(bundle->TryLoadAsset("voice_welcome", clip));
  EXPECT_EQ(bundle->progress(), 1.0f);

  bundle->LoadAsync();
  // A few frames give a wrongly started second load the chance to replace the bundle before the
  // checks look at it.
  runtime->RunFrames(3);
  EXPECT_TRUE(log().Contains("Already loaded bundle: english.locale"));
  EXPECT_TRUE(clip->Life()->alive) << "the clip in use survives";
  Engine::AudioClipPtr again;
  EXPECT_TRUE(bundle->TryLoadAsset("voice_welcome", again));
  // Pointer equality matters here: an archive opened a second time would hand out a different clip
  // object of the same name.
  EXPECT_EQ(again, clip);
}

// The background preload of a bundle kept only for its scenes is skipped when its version
// is already in the download cache; the question is answered before any loader exists.
TEST_F(ManagedBundleTest, APreloadIsNeededOnlyForAVersionNotYetCached) {
  LaunchStore();
  auto bundle = BundlesManager::GetBundle(BundlesManager::nonLocalizedBundle);
  bundle->awakePrepare = true;
  bundle->unloadOnOtherScenes = true;
  bundle->dependentScenesArray = {"GameSceneRozudKrelo"};
  // Checked again after both answers: the question must be answered from address and hash alone
  // and must not create a loader on the way.
  ASSERT_FALSE(bundle->loader);
  EXPECT_TRUE(bundle->IsNeedPrepareLoad());
  // The cache entry is found by address and hash together, so it is stored under exactly the pair
  // the bundle asks for. The content plays no part in the answer.
  ASSERT_TRUE(Engine::BundleCache::Store(bundle->ToString(), bundle->GetHash(), "x"));
  EXPECT_FALSE(bundle->IsNeedPrepareLoad());
  EXPECT_FALSE(bundle->loader);
  bundle->dependentScenesArray.clear();
  EXPECT_TRUE(bundle->IsNeedPrepareLoad()) << "kept for every scene: preloaded whatever the cache holds";
  // With awakePrepare off there is no preload, even for a bundle kept for every scene.
  bundle->awakePrepare = false;
  EXPECT_FALSE(bundle->IsNeedPrepareLoad());
}

TEST_F(ManagedBundleTest, AsASceneOfferItLoadsForItsScenesAndReleasesOnOthers) {
  WriteData("streaming/AndroidBundles/nonlanguage.locale", Archive({"chime"}));
  LaunchStore();
  ORBEXSettings::settings().global_bundle_storage_path.clear();
  auto bundle = BundlesManager::GetBundle(BundlesManager::nonLocalizedBundle);
  bundle->dependentScenesArray = {"Shop"};
  bundle->unloadOnOtherScenes = true;
  EXPECT_FALSE(bundle->IsEmpty());
  EXPECT_EQ(bundle->priority(), 500);
  // Skipped is the answer although a load was prepared: the offer shows nothing itself, and its
  // effect is the loader it puts among the loadables.
  EXPECT_EQ(bundle->TryShow("MainMenu", "Shop"), OfferReply::Skipped);
  ASSERT_TRUE(bundle->loader);
  const auto& queued = SceneManagement::SceneLoaderBase::Loadables();
  EXPECT_NE(std::find(queued.begin(), queued.end(), bundle->loader), queued.end()) << "queued for the transition";
  // No real transition runs in this test, so the queued loader is started by hand.
  bundle->loader->LoadAsync();
  ASSERT_TRUE(StepUntil([&] { return bundle->isLoaded(); }));
  bundle->TryShow("Shop", "Shop");
  EXPECT_TRUE(bundle->isLoaded()) << "the same scene changes nothing";
  // MainMenu is not in the scene list and unloadOnOtherScenes is set, so this change of scene
  // releases the bundle.
  bundle->TryShow("Shop", "MainMenu");
  EXPECT_FALSE(bundle->isLoaded());
}

}  // namespace
}  // namespace ORBEX::AssetBundles
