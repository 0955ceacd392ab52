#include "audio/bundles/LoadAssetBundle.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "audio/bundles/BundleStoreFixture.h"
#include "engine/bundle/BundleCache.h"
#include "engine/core/Time.h"

namespace ORBEX::AssetBundles {
namespace {

namespace fs = std::filesystem;
using Testing::BundleStoreFixture;

class LoadAssetBundleTest : public BundleStoreFixture {
 protected:
  std::string Url(const std::string& file) const { return Root() + "AndroidBundles/" + file; }
  LoadAssetBundlePtr Loader(const std::string& file) { return std::make_shared<LoadAssetBundle>(Url(file)); }
};

TEST_F(LoadAssetBundleTest, ADownloadIsCachedByVersionAndTheNextStartMakesNoRequest) {
  const std::string archive = Archive({"hello"});
  server.Get("/store/AndroidBundles/english.locale", [&] { return Response{200, archive}; });
  LaunchStore();
  auto loader = Loader("english.locale");
  auto heard = Run(loader);
  ASSERT_EQ(heard.size(), 1u);
  ASSERT_TRUE(heard[0]);
  EXPECT_TRUE(heard[0]->Contains("hello"));
  EXPECT_EQ(heard[0]->Name(), "english.locale");
  EXPECT_EQ(server.Requests("/store/AndroidBundles/english.locale"), 1);
  EXPECT_EQ(loader->bundle_hash(), Engine::Hash128(0, 0, 0, 1)) << "no hash given: the global assets version";
  EXPECT_GT(loader->content_length(), 0) << "the transfer's length, as the server announced it";
  const std::string cached = Engine::BundleCache::PathOf(Url("english.locale"), loader->bundle_hash());
  EXPECT_TRUE(fs::exists(cached)) << cached;

  LaunchStore();
  heard = Run(Loader("english.locale"));
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_TRUE(heard[0]);
  EXPECT_EQ(server.Requests("/store/AndroidBundles/english.locale"), 1) << "a cached version needs no network";
  EXPECT_TRUE(log().Contains("Start Load: " + Url("english.locale") + " Cached: True"));

  // A new version is fetched afresh and replaces the old one in the cache.
  LaunchStore();
  loader = Loader("english.locale");
  loader->SetVersion(2);
  ASSERT_TRUE(Run(loader).at(0));
  EXPECT_EQ(server.Requests("/store/AndroidBundles/english.locale"), 2);
  EXPECT_FALSE(fs::exists(cached));
}

// How many requests each failure takes and what the receivers hear. A loader that waits for
// the network on a phone makes up to four requests with three attempts; one that does not
// wait counts each error twice, so it makes two. Every retry comes after a 3 s pause.
TEST_F(LoadAssetBundleTest, FailuresAreCountedPausedAndEndWithNull) {
  std::string good = Archive({"hello"});
  std::string spoiled = good;
  spoiled.back() ^= 1;
  Response cut{200, good.substr(0, good.size() / 2)};
  cut.declaredLength = good.size();
  server.Get("/store/AndroidBundles/missing.locale", [] { return Response{404, "no"}; });
  server.Get("/store/AndroidBundles/broken.locale", [] { return Response{500, "down"}; });
  server.Get("/store/AndroidBundles/spoiled.locale", [&] { return Response{200, spoiled}; });
  server.Get("/store/AndroidBundles/cut.locale", [&] { return cut; });
  server.Get("/store/AndroidBundles/good.locale", [&] { return Response{200, good}; });
  struct Case {
    const char* file;
    bool wait;
    int requests;
    const char* error;  // the last counted error, or none
    bool contentHash;   // the loader knows the archive's MD5 from the manifest
  };
  // clang-format off
  const Case cases[] = {
    {"missing.locale", true,  1, "",                        false},
    {"broken.locale",  true,  4, "HTTP 500|Code:500",       false},
    {"broken.locale",  false, 2, "HTTP 500|Code:500",       false},
    {"spoiled.locale", true,  4, "Bundle is Null|Code:200", false},
    {"good.locale",    true,  4, "Hash mismatch|Code:200",  true},
    {"cut.locale",     true,  4, "Not fully downloaded",    false},
  };
  // clang-format on
  int before = 0;
  std::string lastFile;
  for (const auto& c : cases) {
    LaunchStore();
    const std::string path = std::string("/store/AndroidBundles/") + c.file;
    if (c.file != lastFile) before = 0;
    lastFile = c.file;
    auto loader = Loader(c.file);
    loader->AllowUpdateApp(false).SetWaitNetworkReachable(c.wait);
    if (c.contentHash) loader->SetHash(Engine::Hash128(1, 2, 3, 4), true);
    const double start = Engine::Time::RealtimeSinceStartup();
    auto heard = Run(loader);
    ASSERT_EQ(heard.size(), 1u) << c.file;
    EXPECT_FALSE(heard[0]) << c.file;
    EXPECT_EQ(server.Requests(path) - before, c.requests) << c.file << " wait " << c.wait;
    before = server.Requests(path);
    EXPECT_EQ(loader->last_error(), c.error) << c.file;
    EXPECT_GE(Engine::Time::RealtimeSinceStartup() - start, 3.0 * (c.requests - 1)) << c.file;
    EXPECT_FALSE(Engine::BundleCache::IsCached(Url(c.file), loader->bundle_hash())) << c.file;
  }
}

TEST_F(LoadAssetBundleTest, ADownloadWithoutProgressIsAbortedAfterTheTimeOutAndFiveSeconds) {
  ServeStalled("/store/AndroidBundles/slow.locale");
  LaunchStore(R"("asset_bundle_request_timeout": 1)");
  auto loader = Loader("slow.locale");
  loader->AllowRestartAfterError(0);
  const double start = Engine::Time::UnscaledTime();
  auto heard = Run(loader);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_FALSE(heard[0]);
  EXPECT_EQ(loader->last_error(), "Timeout");
  EXPECT_GE(Engine::Time::UnscaledTime() - start, 6.0);
  EXPECT_LT(Engine::Time::UnscaledTime() - start, 6.5);
  ReleaseStall();
}

// Retries and time-outs count unscaled time: with the game paused (time scale 0) a failed
// download is still retried 3 s later and a stalled one still given up. On the virtual clock
// the frames outrun the socket, so the stall watch (the time-out and 5 s without a byte) ends
// it; on the real clock the request's own time-out comes first.
TEST_F(LoadAssetBundleTest, RetriesAndTimeOutsRunWhileTheGameIsPausedOnEitherClock) {
  ServeStalled("/store/AndroidBundles/slow-virtual.locale");
  ServeStalled("/store/AndroidBundles/slow-real.locale");
  server.Get("/store/AndroidBundles/broken.locale", [] { return Response{500, "down"}; });
  struct Case {
    bool virtualClock;
    const char* stalled;
    const char* error;  // a part of the counted error
    double after;       // s of unscaled time until the stalled download is given up
    double slack;       // s: how late that may be on a loaded machine
    double retryLimit;  // s: the most the retry may take; the virtual frames outrun the sockets
  };
  // clang-format off
  const Case cases[] = {
    {true,  "slow-virtual.locale", "Timeout",   6.0, 0.5, 1e9},
    {false, "slow-real.locale",    "timed out", 1.0, 2.0, 5.0},
  };
  // clang-format on
  int brokenBefore = 0;
  for (const auto& c : cases) {
    virtualClock = c.virtualClock;
    LaunchStore();  // a long time-out: the virtual clock's frames must not outrun the answer
    Engine::Time::SetTimeScale(0);
    auto broken = Loader("broken.locale");
    broken->AllowUpdateApp(false).SetWaitNetworkReachable(false);
    double start = Engine::Time::UnscaledTime();
    auto heard = Run(broken);
    ASSERT_EQ(heard.size(), 1u) << c.stalled;
    EXPECT_EQ(server.Requests("/store/AndroidBundles/broken.locale") - brokenBefore, 2) << c.stalled;
    brokenBefore = server.Requests("/store/AndroidBundles/broken.locale");
    EXPECT_EQ(broken->last_error(), "HTTP 500|Code:500") << c.stalled;
    EXPECT_GE(Engine::Time::UnscaledTime() - start, 3.0) << c.stalled;
    EXPECT_LT(Engine::Time::UnscaledTime() - start, c.retryLimit) << c.stalled;

    ORBEXSettings::settings().asset_bundle_request_timeout = 1;
    auto stalled = Loader(c.stalled);
    stalled->AllowRestartAfterError(0);
    start = Engine::Time::UnscaledTime();
    heard = Run(stalled);
    ASSERT_EQ(heard.size(), 1u) << c.stalled;
    EXPECT_FALSE(heard[0]);
    EXPECT_NE(stalled->last_error().find(c.error), std::string::npos) << c.stalled << ": " << stalled->last_error();
    EXPECT_GE(Engine::Time::UnscaledTime() - start, c.after) << c.stalled;
    EXPECT_LT(Engine::Time::UnscaledTime() - start, c.after + c.slack) << c.stalled;
    EXPECT_EQ(Engine::Time::GameTime(), 0.0) << "the game stayed paused";
  }
}

TEST_F(LoadAssetBundleTest, TheAlternativeRootReplacesOnlyALeadingStorageRoot) {
  LaunchStore();
  BundlesManager::settings()->global_bundle_storage_alernativePath = "https://mirror.example/";
  auto& project = ORBEXSettings::settings();
  struct Case {
    const char* root;
    const char* url;
    const char* alternative;
  };
  // clang-format off
  const Case cases[] = {
    {"https://cdn.example/", "https://cdn.example/AndroidBundles/english.locale", "https://mirror.example/AndroidBundles/english.locale"},
    {"",                     "https://cdn.example/AndroidBundles/english.locale", ""},
    {"https://cdn.example/", "https://other.example/https://cdn.example/x",        ""},
    {"https://cdn.example/", "/data/streaming/AndroidBundles/english.locale",      ""},
  };
  // clang-format on
  for (const auto& c : cases) {
    project.global_bundle_storage_path = c.root;
    EXPECT_EQ(LoadAssetBundle::AlternativeURL(c.url), c.alternative) << c.root << " " << c.url;
  }
  BundlesManager::settings()->global_bundle_storage_alernativePath.clear();
  project.global_bundle_storage_path = "https://cdn.example/";
  EXPECT_EQ(LoadAssetBundle::AlternativeURL("https://cdn.example/x"), "") << "no alternative configured";
}

TEST_F(LoadAssetBundleTest, AFailureOnTheMainRootMovesEveryLaterRequestToTheAlternative) {
  const std::string archive = Archive({"hello"});
  server.Get("/store/AndroidBundles/english.locale", [] { return Response{500, "down"}; });
  server.Get("/mirror/AndroidBundles/english.locale", [&] { return Response{200, archive}; });
  server.Get("/mirror/AndroidBundles/russian.locale", [&] { return Response{200, archive}; });
  LaunchStore();
  BundlesManager::settings()->global_bundle_storage_alernativePath = server.Url("/mirror/");
  auto loader = Loader("english.locale");
  auto heard = Run(loader);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_TRUE(heard[0]);
  EXPECT_EQ(server.Requests("/store/AndroidBundles/english.locale"), 1);
  EXPECT_EQ(server.Requests("/mirror/AndroidBundles/english.locale"), 1);
  EXPECT_EQ(loader->attempts_left(), 3) << "the switch counts no attempt";
  EXPECT_TRUE(LoadAssetBundle::isUsingAlternativeServer());
  EXPECT_TRUE(Run(Loader("russian.locale")).at(0));
  EXPECT_EQ(server.Requests("/mirror/AndroidBundles/russian.locale"), 1);
  EXPECT_EQ(server.Requests("/store/AndroidBundles/russian.locale"), 0);
}

TEST_F(LoadAssetBundleTest, NonSecureAddressesAreFilesAndTheStreamingFolderIsRead) {
  WriteData("streaming/AndroidBundles/nonlanguage.locale", Archive({"chime"}));
  LaunchStore();
  auto heard = Run(
      std::make_shared<LoadAssetBundle>((root / "data/streaming/AndroidBundles/nonlanguage.locale").string()));
  ASSERT_EQ(heard.size(), 1u);
  ASSERT_TRUE(heard[0]);
  EXPECT_TRUE(heard[0]->Contains("chime"));
  heard = Run(std::make_shared<LoadAssetBundle>("http://127.0.0.1:1/AndroidBundles/english.locale"));
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_FALSE(heard[0]) << "plain http is never downloaded";
}

TEST_F(LoadAssetBundleTest, WithoutNetworkALoaderThatDoesNotWaitSkips) {
  LaunchStore();
  Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
  auto loader = Loader("english.locale");
  loader->SetWaitNetworkReachable(false);
  auto heard = Run(loader);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_FALSE(heard[0]);
  EXPECT_TRUE(log().Contains("Skip Load: " + Url("english.locale") + " Not Reachable network"));
}

}  // namespace
}  // namespace ORBEX::AssetBundles
