/*
 * Checks store records at two levels. The StorePage tests hand page text straight to the parser or
 * compare built addresses, with no request made. The StoreRecordRefresh tests run whole refreshes:
 * Launch starts a world and points both store hosts at a loopback server, UpdateCurrent sends the
 * request, and Finish steps frames until the callbacks have run. The results are then read from
 * the callbacks, the current record, the cache file, the log and the server's request count.
 * Launch has to come before UpdateCurrent, since it sets the hosts, the certificate and the clock.
 */
#include "framework/core/ApplicationInfoLoader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include "engine/io/DateTime.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/testing/LoopbackHttpsServer.h"
#include "engine/testing/ScopedTimeZone.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/ApplicationInfo.h"

namespace {

using Engine::RuntimePlatform;
using Engine::SystemLanguage;
using ORBEX::AppStore::ApplicationInfo;
using ORBEX::AppStore::ApplicationInfoLoader;

// Calls the parser directly, without a request. The byte view borrows `page`, which stays alive
// until the call returns.
std::shared_ptr<ApplicationInfo> ParseAndroid(const std::string& page) {
  ApplicationInfoLoader loader(RuntimePlatform::Android, {});
  return loader.ParseAndroidPage({reinterpret_cast<const std::uint8_t*>(page.data()), page.size()});
}

// The smallest page with a marker for each field the tests read. Both arguments go in unescaped,
// so a double quote in `description` would end its attribute early.
std::string AndroidPage(const std::string& description = "A climb.", const std::string& version = "12.3.1") {
  return R"(<img src="https://i/icon=w240"><span itemprop="name"><b>Tower &#38;Climb</b>)"
         R"(<a href="/store/apps/dev?id=77">dev</a><div data-screenshot-item-index="0"><img srcset="https://i/s1 2x">)"
         R"(<meta itemprop="description" content=")" +
         description + R"("><div>Current Version</div><span>)" + version + "</span>";
}

TEST(StorePage, AndroidPageFieldsAreReadFromTheirMarkers) {
  Engine::Testing::TestWorld world;
  const auto info = ParseAndroid(AndroidPage());
  ASSERT_TRUE(info);
  EXPECT_EQ(info->iconURL(), "https://i/icon=w240");  // the page starts with the icon's marker
  // The page holds "Tower &#38;Climb": the numeric entity and the bold tag are both expected to be
  // gone from the name.
  EXPECT_EQ(info->name(), "Tower Climb");
  // The link's leading slash is dropped, and below it the " 2x" of the srcset.
  EXPECT_EQ(info->accountId(), "store/apps/dev?id=77");
  EXPECT_EQ(info->imageURL(), "https://i/s1");
  EXPECT_EQ(info->description, "A climb.");
}

TEST(StorePage, VersionKeepsAllItsLeadingDigits) {
  Engine::Testing::TestWorld world;
  const std::string marker = R"(<div>Current Version<)";
  // clang-format off
  const struct { std::string version; std::string read; } rows[] = {
    {"12.3.1", "12.3.1"}, {"2.0.4", "2.0.4"}, {"103.22.0", "103.22.0"},
  };
  // clang-format on
  for (const auto& row : rows) {
    std::string page = AndroidPage("d", "");
    // 15 is the length of "Current Version", so the whole label is swapped for one wrapped in
    // angle brackets. The version itself is appended on the next line, after the empty span.
    page.replace(page.find("Current Version"), 15, ">Current Version<");
    page += row.version + "</span>";
    EXPECT_EQ(ParseAndroid(page)->version, row.read) << row.version;
  }
}

TEST(StorePage, LongDescriptionsAreCutAndLargePagesSearchedFromTheirTail) {
  Engine::Testing::TestWorld world;
  const std::string hundred(100, 'd');
  // The limit is 100 characters: 100 pass whole, while 101 are cut to 95 plus "...", 98 in all.
  EXPECT_EQ(ParseAndroid(AndroidPage(hundred))->description, hundred);
  EXPECT_EQ(ParseAndroid(AndroidPage(hundred + "e"))->description, std::string(95, 'd') + "...");

  // A 500,000-byte page: an icon within the first 350,000 bytes is not seen.
  std::string large = R"(<img src="https://i/early=w240">)";
  // The filler puts the real page at offset 360,000, past the part that is skipped; the second
  // resize pads the tail to exactly 500,000 bytes.
  large.resize(360'000, ' ');
  large += AndroidPage();
  large.resize(500'000, ' ');
  EXPECT_EQ(ParseAndroid(large)->iconURL(), "https://i/icon=w240");

  Engine::Testing::LogCapture log;
  // An icon of another width and no other field: the result is null and the log says so.
  EXPECT_FALSE(ParseAndroid(R"(<img src="https://i/icon=w100">)"));
  EXPECT_TRUE(log.Contains("Parse wrong Applciation page"));
}

TEST(StorePage, AddressesAndLanguageCodesFollowEachStore) {
  // The accessors return references to shared settings, so assigning here redirects the addresses
  // built afterwards. Launch sets them again for the refresh tests.
  ApplicationInfoLoader::AndroidStoreHost() = "https://a.test";
  ApplicationInfoLoader::IosLookupHost() = "https://i.test";
  EXPECT_EQ(ApplicationInfoLoader::GetAndroidAppInfoURL("com.x", SystemLanguage::Swedish),
            "https://a.test/store/apps/details?id=com.x&hl=sv");
  // Android takes a language code and iOS a country code, so Swedish is "sv" on one and "se" on
  // the other. Hungarian is expected to give the "us" store and, on Android, "en".
  EXPECT_EQ(ApplicationInfoLoader::GetiOSAppInfoURL("com.x", SystemLanguage::Swedish),
            "https://i.test/se/lookup?bundleId=com.x");
  EXPECT_EQ(ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId("42", SystemLanguage::Hungarian),
            "https://i.test/us/lookup?id=42");
  EXPECT_EQ(ApplicationInfoLoader::GetLanguageISO2(SystemLanguage::Hungarian, RuntimePlatform::Android), "en");
}

// The refresh against the store's pages served by the test process.
class StoreRecordRefresh : public ::testing::Test {
 protected:
  // The handlers read the response members at each request, so a test changes the next answer by
  // assigning to androidPage or lookup.
  StoreRecordRefresh() {
    server.Get("/store/apps/details", [this] { return androidPage; });
    server.Get("/us/lookup", [this] { return lookup; });
    server.Start();
  }
  void Launch(RuntimePlatform platform) {
    Engine::RuntimeOptions options;
    options.application.platform = platform;
    options.application.identifier = "com.example.climb";
    // The old world is destroyed first; make_unique alone would build the new one while the old
    // was still alive.
    world.reset();
    world = std::make_unique<Engine::Testing::TestWorld>(options);
    world->runtime().GetSystem<Engine::HttpClient>().SetTrustedCertificates(server.CertificatePem());
    ApplicationInfoLoader::AndroidStoreHost() = server.Url("");
    ApplicationInfoLoader::IosLookupHost() = server.Url("");
    // The clock reads utcTicks at each call, so adding ticks moves time for the running world.
    Engine::DateTime::SetUtcClock([this] { return utcTicks; });
  }
  // Runs frames until the request's completion has run.
  void Finish(const std::shared_ptr<Engine::HttpRequest>& request) {
    ASSERT_TRUE(request);
    // A failed ASSERT leaves Finish but not the calling test, which carries on with its own
    // checks.
    ASSERT_TRUE(request->WaitForTransfer(std::chrono::seconds(10)));
    // Ten frames at most, so a request that never completes cannot hang the test. One more frame
    // follows for callbacks still waiting.
    for (int frame = 0; frame < 10 && !request->IsDone(); ++frame) world->runtime().Step();
    world->runtime().Step();
  }

  // Reading up to a NUL takes in the whole text, line breaks included. A missing file gives an
  // empty string.
  static std::string ReadCache() {
    std::string text;
    std::ifstream file(ApplicationInfo::CachePath());
    std::getline(file, text, '\0');
    return text;
  }

  std::int64_t utcTicks = Engine::DateTime::FromParts(2026, 12, 1, 12, 0, 0, 0, Engine::DateTimeKind::Utc).Ticks();
  Engine::Testing::LoopbackHttpsServer::Response androidPage{200, AndroidPage()};
  Engine::Testing::LoopbackHttpsServer::Response lookup{
      200, R"({"results": [{"trackId": 555, "bundleId": "com.example.climb", "version": "2.0.1"}]})"};
  // Members are destroyed in reverse order: the world first, then this server, then the responses
  // its handlers read.
  Engine::Testing::LoopbackHttpsServer server;
  std::unique_ptr<Engine::Testing::TestWorld> world;
};

TEST_F(StoreRecordRefresh, RequestsWhileOneRunsJoinItAndTheRecordIsCachedForTwoDaysOfUtcTime) {
  // The sign in these zone strings counts hours west of UTC: WST12 is UTC-12 and EST-12 below is
  // UTC+12.
  Engine::Testing::ScopedTimeZone west("WST12");
  Launch(RuntimePlatform::Android);
  std::vector<std::string> heard;
  auto first = ApplicationInfo::UpdateCurrent([&](auto info) { heard.push_back("1:" + info->version); }, false);
  auto second = ApplicationInfo::UpdateCurrent([&](auto info) { heard.push_back("2:" + info->version); }, false);
  // The second call gets the running request back, and its callback is queued behind the first.
  EXPECT_EQ(first, second);
  Finish(first);
  EXPECT_EQ(heard, (std::vector<std::string>{"1:12.3.1", "2:12.3.1"}));
  EXPECT_EQ(server.Requests("/store/apps/details"), 1);
  EXPECT_EQ(ApplicationInfo::GetCurrent()->name(), "Tower Climb");

  // A day later, after a flight 24 hours east: the record is fresh by the clock that matters.
  Engine::Testing::ScopedTimeZone east("EST-12");
  // UTC moves by one day and a second, but local time by two days and a second, because the zone
  // shifted 24 hours. An age taken from local time would already count as expired.
  utcTicks += Engine::DateTime::TicksPerDay + Engine::DateTime::TicksPerSecond;
  heard.clear();
  // A fresh record gives no request, and the callback runs before the call returns: no frame is
  // stepped before `heard` is checked.
  EXPECT_FALSE(ApplicationInfo::UpdateCurrent([&](auto info) { heard.push_back(info->version); }, false));
  EXPECT_EQ(heard, std::vector<std::string>{"12.3.1"});
  EXPECT_EQ(ApplicationInfo::Parse(ReadCache()).version, "12.3.1");

  utcTicks += Engine::DateTime::TicksPerDay;  // two days since the refresh
  // Finish fails on a null request, so this also checks that a new one was started.
  Finish(ApplicationInfo::UpdateCurrent({}, false));
  EXPECT_EQ(server.Requests("/store/apps/details"), 2);
}

TEST_F(StoreRecordRefresh, AFailedRefreshGivesNothingAndIsRetriedAtTheNextRequest) {
  Launch(RuntimePlatform::Android);
  androidPage = {500, "down"};
  Engine::Testing::LogCapture log;
  bool heardNothing = false;
  // The flag turns true only if the callback runs with a null record; a callback that never ran
  // would leave it false.
  Finish(ApplicationInfo::UpdateCurrent([&](auto info) { heardNothing = !info; }, false));
  EXPECT_TRUE(heardNothing);
  EXPECT_TRUE(log.Contains("Load Application Page error:"));
  // No time stamp is stored after a failure, so the next call sends a request although the clock
  // has not moved.
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(ApplicationInfo::updateTimeStampPref));

  // A successful status with an empty body counts as a failure too.
  androidPage = {200, ""};
  Finish(ApplicationInfo::UpdateCurrent({}, false));
  EXPECT_TRUE(log.Contains("Application info loaded empty data"));
  androidPage = {200, AndroidPage()};
  Finish(ApplicationInfo::UpdateCurrent({}, false));
  EXPECT_EQ(server.Requests("/store/apps/details"), 3);
  EXPECT_TRUE(Engine::PlayerPrefs::HasKey(ApplicationInfo::updateTimeStampPref));
}

TEST_F(StoreRecordRefresh, IosReadsTheLookupServiceAndItsIdMakesTheStoreLink) {
  Launch(RuntimePlatform::IPhonePlayer);
  // With `true` a request goes out even when the record is fresh, as the second call below shows
  // with the clock unmoved.
  Finish(ApplicationInfo::UpdateCurrent({}, true));
  EXPECT_EQ(ApplicationInfo::GetCurrent()->trackId, "555");

  lookup = {200, R"({"results": []})"};
  Engine::Testing::LogCapture log;
  Finish(ApplicationInfo::UpdateCurrent({}, true));
  EXPECT_TRUE(log.Contains("AppiOSLookup is empty"));
  // An empty result list leaves the earlier record in place.
  EXPECT_EQ(ApplicationInfo::GetCurrent()->trackId, "555");
}

}  // namespace
