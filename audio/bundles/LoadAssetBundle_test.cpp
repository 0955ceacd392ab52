#include "audio/bundles/LoadAssetBundle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include "audio/bundles/BundleStoreFixture.h"
#include "engine/bundle/BundleCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "framework/core/Languages.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/core/ServiceMessage.h"
#include "framework/core/WarningPanel.h"

namespace ORBEX::AssetBundles {
namespace {

namespace fs = std::filesystem;
using Engine::NetworkReachability;
using SceneManagement::SceneLoaderBase;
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

// With the shipped panel templates, so the waiting panel and the service message are the
// player's and their texts can be read.
class LoadAssetBundlePanelTest : public LoadAssetBundleTest {
 protected:
  LoadAssetBundlePanelTest() {
    const fs::path shipped = fs::path(TC_SOURCE_DIR) / "data" / "resources";
    const fs::path resources = root / "data" / "resources";
    for (const char* file : {"WarningPanel.json", "ServiceMessage.json"})
      fs::copy_file(shipped / file, resources / file, fs::copy_options::overwrite_existing);
    fs::copy(shipped / "UI", resources / "UI", fs::copy_options::recursive);
  }
  // The current warning panel's title and message, or "" when none is shown.
  static std::string Panel() {
    WarningPanel* panel = WarningPanel::Current();
    if (!panel) return "";
    std::string out;
    for (const char* part : {"Window/TitleBar/Title", "Window/Message"})
      if (Engine::Transform* t = panel->GetTransform()->Find(part); t && t->GetGameObject()->ActiveSelf())
        out += (out.empty() ? "" : "|") + t->GetGameObject()->GetComponent<Engine::UI::Text>()->GetText();
    return out;
  }
  static bool ServiceMessageShown() {
    ServiceMessage* message = ServiceMessage::Instance();
    return message && message->GetGameObject()->ActiveInHierarchy();
  }
  void Frames(int n) { runtime->RunFrames(n); }
  static void Situation(bool inTransition, NetworkReachability network) {
    SceneLoaderBase::SetLoadingLevel(inTransition);
    Engine::Application::SetInternetReachability(network);
  }
};

// A download that hangs while the network drops inside a scene transition: the waiting panel
// says so, goes when the network or the transition is over, and goes with the load.
TEST_F(LoadAssetBundlePanelTest, TheWaitingPanelFollowsTheNetworkInsideATransition) {
  ServeStalled("/store/AndroidBundles/slow.locale");
  LaunchStore(R"("available_languages": ["English", "Russian"])");
  auto loader = Loader("slow.locale");
  loader->AllowRestartAfterError(0);
  std::vector<Engine::AssetBundlePtr> heard;
  loader->OnComplete([&heard](Engine::AssetBundlePtr bundle) { heard.push_back(std::move(bundle)); });
  loader->LoadAsync();
  ASSERT_TRUE(StepUntil([&] { return server.Requests("/store/AndroidBundles/slow.locale") == 1; }));

  const std::string english = "Waiting for network connection";
  const std::string russian = "Ожидание сетевого подключения";
  struct Row {
    const char* what;
    bool inTransition;
    NetworkReachability network;
    Languages::Language language;
    const std::string& panel;  // what the panel says, or "" for none
  };
  const std::string none;
  constexpr auto lost = NetworkReachability::NotReachable;
  constexpr auto wifi = NetworkReachability::ReachableViaLocalAreaNetwork;
  constexpr auto mobile = NetworkReachability::ReachableViaCarrierDataNetwork;
  using L = Languages::Language;
  // clang-format off
  const Row rows[] = {
    {"network lost outside a transition", false, lost,   L::English, none},
    {"a transition starts",               true,  lost,   L::English, english},
    {"WiFi is back",                      true,  wifi,   L::English, none},
    {"lost again",                        true,  lost,   L::English, english},
    {"mobile data is back",               true,  mobile, L::English, none},
    {"lost again, in Russian",            true,  lost,   L::Russian, russian},
    {"the transition ends",               false, lost,   L::Russian, none},
    {"another transition",                true,  lost,   L::English, english},
  };
  // clang-format on
  for (const Row& row : rows) {
    Engine::PlayerPrefs::SetInt(Languages::settings_lang_pref, static_cast<int>(row.language));
    Situation(row.inTransition, row.network);
    Frames(3);
    EXPECT_EQ(Panel(), row.panel) << row.what;
    EXPECT_EQ(loader->network_panel() != nullptr, !row.panel.empty()) << row.what;
  }
  ASSERT_TRUE(heard.empty());

  ReleaseStall();  // the server fails it; with no attempts left the load is over
  ASSERT_TRUE(StepUntil([&] { return loader->isDone(); }));
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_FALSE(heard[0]);
  EXPECT_EQ(Panel(), "") << "the load is over";
  Frames(3);
  EXPECT_EQ(Panel(), "");
  SceneLoaderBase::SetLoadingLevel(false);
}

// Once an error was counted the retries run without the panel, network or not; a loader
// thrown away takes its panel with it.
TEST_F(LoadAssetBundlePanelTest, TheWaitingPanelStaysAwayAfterACountedErrorAndGoesWithADisposedLoader) {
  std::atomic<int> answered{0};
  server.Get("/store/AndroidBundles/flaky.locale", [this, &answered] {
    if (answered++ == 0) return Response{500, "down"};
    std::unique_lock lock(stallMutex);
    stallRelease.wait(lock, [this] { return stallReleased; });
    return Response{500, "late"};
  });
  LaunchStore();
  auto loader = Loader("flaky.locale");
  loader->OnComplete([](const Engine::AssetBundlePtr&) {});
  loader->LoadAsync();
  ASSERT_TRUE(StepUntil([&] { return server.Requests("/store/AndroidBundles/flaky.locale") == 2; }));
  EXPECT_EQ(loader->last_error(), "HTTP 500|Code:500");
  Situation(true, NetworkReachability::NotReachable);
  Frames(10);
  EXPECT_EQ(Panel(), "");
  EXPECT_EQ(loader->network_panel(), nullptr);

  // The same situation before any error shows it, so the panel is not simply missing.
  ServeStalled("/store/AndroidBundles/slow.locale");
  Situation(false, NetworkReachability::ReachableViaLocalAreaNetwork);
  auto fresh = Loader("slow.locale");
  fresh->OnComplete([](const Engine::AssetBundlePtr&) {});
  fresh->LoadAsync();
  ASSERT_TRUE(StepUntil([&] { return server.Requests("/store/AndroidBundles/slow.locale") == 1; }));
  Situation(true, NetworkReachability::NotReachable);
  Frames(3);
  EXPECT_EQ(Panel(), "Waiting for network connection");
  fresh->Dispose();
  Frames(3);
  EXPECT_EQ(Panel(), "") << "disposed inside the transition, network still gone";
  loader->Dispose();
  SceneLoaderBase::SetLoadingLevel(false);
}

TEST_F(LoadAssetBundlePanelTest, TheServerWaitShowsOnePanelAndHidesIt) {
  LaunchStore();
  auto loader = Loader("english.locale");
  struct Row {
    bool show;
    bool shown;
  };
  // clang-format off
  const Row rows[] = {{false, false}, {true, true}, {true, true}, {false, false}, {true, true}, {false, false}};
  // clang-format on
  WarningPanel* first = nullptr;
  for (const Row& row : rows) {
    loader->HandleWaitServerConnection(row.show);
    Frames(1);
    EXPECT_EQ(Panel(), row.shown ? "Waiting for network connection" : "") << row.show;
    if (row.shown && first) {
      EXPECT_EQ(loader->server_panel(), first) << "a second show keeps the one panel";
    }
    first = row.shown ? loader->server_panel() : nullptr;
  }
}

// Whatever the load's end, the service message that may have announced it goes.
TEST_F(LoadAssetBundlePanelTest, TheServiceMessageGoesWhenTheLoadEnds) {
  const std::string archive = Archive({"hello"});
  server.Get("/store/AndroidBundles/good.locale", [&] { return Response{200, archive}; });
  server.Get("/store/AndroidBundles/broken.locale", [] { return Response{500, "down"}; });
  server.Get("/store/AndroidBundles/missing.locale", [] { return Response{404, "no"}; });
  struct Case {
    const char* what;
    const char* file;
    bool updateDialog;
    const char* panel;  // what is on screen afterwards
  };
  // clang-format off
  const Case cases[] = {
    {"done",                     "good.locale",    false, ""},
    {"failed",                   "broken.locale",  false, ""},
    {"404 without the dialog",   "missing.locale", false, ""},
    {"404 with the update dialog", "missing.locale", true, "Update is available!|Please update!"},
  };
  // clang-format on
  for (const Case& c : cases) {
    LaunchStore();
    ServiceMessage::Show("Downloading");
    ASSERT_TRUE(ServiceMessageShown()) << c.what;
    auto loader = Loader(c.file);
    loader->AllowUpdateApp(c.updateDialog).SetWaitNetworkReachable(false);
    int heard = 0;
    loader->OnComplete([&heard](const Engine::AssetBundlePtr&) { ++heard; });
    loader->LoadAsync();
    ASSERT_TRUE(StepUntil([&] { return heard > 0 || WarningPanel::IsShown(); })) << c.what;
    EXPECT_FALSE(ServiceMessageShown()) << c.what;
    EXPECT_EQ(Panel(), c.panel) << c.what;
    loader->Dispose();
  }
}

}  // namespace
}  // namespace ORBEX::AssetBundles
