/*
 * Checks store links, store records and version numbers against tables of inputs and expected
 * results. The link tests build a world for the platform under test, place record files where
 * ApplicationInfo looks for them, and only then ask for the link, since the answer depends on
 * both. Log captures confirm which failures are reported.
 */
#include "framework/core/ConstSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/testing/TestWorld.h"
#include "framework/core/ApplicationInfo.h"

namespace {

using Engine::RuntimePlatform;
using ORBEX::ConstSettings;
using ORBEX::AppStore::ApplicationInfo;

// Platform and identifier are fixed before a world is made from these options; the identifier is
// the one the matching store record must name.
Engine::RuntimeOptions On(RuntimePlatform platform) {
  Engine::RuntimeOptions options;
  options.application.platform = platform;
  options.application.identifier = "com.example.climb";
  return options;
}

// The store link of each platform, with the store record that iOS needs: none, one of this
// bundle (cached or shipped), and one of another bundle.
TEST(StoreLink, EachPlatformOpensItsOwnStoreAndOnlyAndroidTakesTheReferral) {
  const std::string thisBundle = R"({"trackId": "1234567", "bundleId": "com.example.climb"})";
  const std::string otherBundle = R"({"trackId": "7654321", "bundleId": "com.example.other"})";
  // clang-format off
  const struct {
    const char* what;
    RuntimePlatform platform;
    std::string cached, shipped;
    // An empty link is the expected result on macOS, on Windows and on iOS without a matching
    // record. Linux and the editor take the default market link, but without the referral.
    std::string link;
  } rows[] = {
    {"Android", RuntimePlatform::Android, "", "",
     "market://details?id=com.example.climb&referrer=utm_source%3DOpenSelf%26utm_medium%3Dorbex_referral"},
    {"iOS without a record", RuntimePlatform::IPhonePlayer, "", "", ""},
    {"iOS, cached record", RuntimePlatform::IPhonePlayer, thisBundle, "", "https://apps.apple.com/us/app/id1234567"},
    {"iOS, shipped record", RuntimePlatform::IPhonePlayer, "", thisBundle, "https://apps.apple.com/us/app/id1234567"},
    {"iOS, cache before shipped", RuntimePlatform::IPhonePlayer, thisBundle, otherBundle,
     "https://apps.apple.com/us/app/id1234567"},
    {"iOS, another bundle's record", RuntimePlatform::IPhonePlayer, otherBundle, "", ""},
    {"iOS, unreadable cache", RuntimePlatform::IPhonePlayer, "{\"trackId\": ", thisBundle,
     "https://apps.apple.com/us/app/id1234567"},
    {"macOS", RuntimePlatform::OSXPlayer, "", "", ""},
    {"Windows", RuntimePlatform::WindowsPlayer, "", "", ""},
    {"Linux", RuntimePlatform::LinuxPlayer, "", "", "market://details?id=com.example.climb"},
    {"editor", RuntimePlatform::Editor, "", "", "market://details?id=com.example.climb"},
  };
  // clang-format on
  for (const auto& row : rows) {
    Engine::Testing::TestWorld world(On(row.platform));
    Engine::Testing::LogCapture log;
    // An empty text in a row means that the file is not written at all, which differs from an
    // empty file.
    if (!row.shipped.empty()) world.WriteData("resources/iOSAppStoreInfo.json", row.shipped);
    if (!row.cached.empty()) {
      // The stream below does not create folders, so the parent has to exist first. The stream is
      // a temporary and closes at the end of its statement, so the record is on disk before it is
      // read.
      std::filesystem::create_directories(std::filesystem::path(ApplicationInfo::CachePath()).parent_path());
      std::ofstream(ApplicationInfo::CachePath()) << row.cached;
    }
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), row.link) << row.what;
    // Among the cached texts only the truncated one does not end in "}". The size test comes first
    // because back() on an empty string is undefined.
    const bool unreadable = row.cached.size() > 0 && row.cached.back() != '}';
    // A missing cache is a normal case and must not log this message; only a cache that fails to
    // parse does.
    EXPECT_EQ(log.Contains("Read AppStore Info from Cache"), unreadable) << row.what;
  }
}

TEST(StoreLink, UtmPartsAreAddedOnlyWhenGivenAndAShortAliasGivesNoLink) {
  Engine::Testing::TestWorld world(On(RuntimePlatform::Android));
  Engine::Testing::LogCapture log;
  // An empty medium is left out together with its key, so no empty utm part appears.
  EXPECT_EQ(ConstSettings::GetUTMLink("com.a.b", "src", "", "camp"),
            "market://details?id=com.a.b&referrer=utm_source%3Dsrc%26utm_campaign%3Dcamp");
  // Without a source the whole referral is dropped, even though medium and campaign are given.
  EXPECT_EQ(ConstSettings::GetUTMLink("com.a.b", "", "med", "camp"), "market://details?id=com.a.b");
  EXPECT_EQ(ConstSettings::GetUTMLink("x", "src", "med", ""), "");
  // The full list is compared, so this also shows that the two earlier calls logged no error.
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"ConstSettings: GetMarketURL( app_alias ) is empty"});
}

TEST(StoreLink, AStoreRecordReadsTheLookupServicesMembers) {
  const ApplicationInfo info = ApplicationInfo::Parse(
      R"({"trackId": 99, "trackName": "Climb", "artworkUrl100": "https://i/1.png", "bundleId": "b",
          "ipadScreenshotUrls": ["https://i/s1", "https://i/s2"], "artistId": "7", "version": "2.1",
          "description": "d", "updateDisabled": true, "other": 1})");
  // The id is a number in the input and is kept as text. The unknown member "other" does not make
  // the parse fail.
  EXPECT_EQ(info.trackId, "99");
  EXPECT_EQ(info.name(), "Climb");
  EXPECT_EQ(info.iconURL(), "https://i/1.png");
  // The first screenshot serves as the image; a record without screenshots gives an empty address.
  EXPECT_EQ(info.imageURL(), "https://i/s1");
  EXPECT_EQ(info.accountId(), "7");
  EXPECT_TRUE(info.updateDisabled);
  // Writing a record and reading it back must lose nothing that ToJson writes.
  EXPECT_EQ(ApplicationInfo::Parse(info.ToJson()).ToJson(), info.ToJson());
  EXPECT_EQ(ApplicationInfo().imageURL(), "");
  // Valid JSON that is not an object is rejected with an exception.
  EXPECT_THROW(ApplicationInfo::Parse("[1]"), std::exception);
}

// Version numbers order as releases do; the bundle cache relies on that to tell versions apart.
TEST(VersionNumber, PartsArePositionalSoNumbersOrderAsReleases) {
  // clang-format off
  const struct { const char* text; std::uint32_t number; } rows[] = {
    {"1.2.3", 1002003u}, {"2.10.5", 2010005u}, {"1.1.10", 1001010u}, {"1.11.0", 1011000u},
    {"11.1.0", 11001000u}, {"1.10.0", 1010000u}, {"2.0.0", 2000000u}, {"3", 3000000u},
    {"1.2", 1002000u}, {"v4.0.1-beta", 4000001u}, {"1.2.3.4", 1002003u},
    {"", 1u}, {"v.x", 1u}, {"99999999999", 1u}, {"1.1000.0", 1u}, {"4295.0.0", 1u},
  };
  // clang-format on
  for (const auto& row : rows) EXPECT_EQ(ConstSettings::GetVersionNumber(row.text), row.number) << row.text;
  // Digits simply run together would give 1100 against 200 and order these two releases the wrong
  // way round.
  EXPECT_LT(ConstSettings::GetVersionNumber("1.10.0"), ConstSettings::GetVersionNumber("2.0.0"));
}

TEST(VersionNumber, TheApplicationsOwnVersionIsRead) {
  Engine::RuntimeOptions options = On(RuntimePlatform::Android);
  options.application.version = "3.4.5";
  Engine::Testing::TestWorld world(options);
  // The overload without arguments reads the version of the running application: 3 × 1,000,000 + 4
  // × 1,000 + 5.
  EXPECT_EQ(ConstSettings::GetVersionNumber(), 3004005u);
}

}  // namespace
