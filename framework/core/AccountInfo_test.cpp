/*
 * Checks the page parsers on built pages, then the whole lookup over HTTPS against a server in the
 * test process. The pages are filler around a short list, sized to the head and tail lengths that
 * the parsers cut away, so those numbers must change together with the ones in AccountInfo.cpp.
 * Both store hosts are static settings that the tests overwrite before use.
 */
#include "framework/core/AccountInfo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/HttpClient.h"
#include "engine/testing/LoopbackHttpsServer.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/ApplicationInfoLoader.h"

namespace ORBEX::AppStore {
namespace {

using Engine::RuntimePlatform;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A developer page: `head` bytes of filler, the list, and `tail` bytes of filler.
std::string Page(std::size_t head, const std::string& list, std::size_t tail) {
  // With the parser's own head and tail sizes, what remains after the cut is exactly `list`.
  return std::string(head, ' ') + list + std::string(tail, ' ');
}

const std::string kAndroidList = R"(<a href="/store/apps/details?id=com.example.first">First</a>)"
                                 R"(<a href="/store/apps/details?id=com.example.second">)";

// The sizes sit on the boundaries. An empty list makes a page of exactly head plus tail, which is
// refused. The list in the tail is preceded by one blank, so the page has 210,001 bytes and the
// parser sees only that blank. The list in the head pushes the filler along, so the middle holds
// blanks alone.
TEST(DeveloperPage, TheFirstApplicationIsFoundOnlyInThePagesMiddle) {
  struct Case {
    const char* what;
    RuntimePlatform platform;
    std::string page;
    std::optional<std::string> app;
  };
  // ParseiOSPage builds its link marker from this host, so it must match the links in the list
  // below.
  AccountInfo::IosStoreHost() = "https://ios.test";
  const std::string iosList = R"(<a href="https://ios.test/us/app/first/id11">)"
                              R"({&quot;targetId&quot;:&quot;11&quot;}{&quot;targetId&quot;:&quot;22&quot;})";
  // clang-format off
  const std::vector<Case> cases = {
      {"Android list in the middle",  RuntimePlatform::Android, Page(190'000, kAndroidList, 20'000), "com.example.first"},
      {"Android page too short",      RuntimePlatform::Android, Page(190'000, "", 20'000), std::nullopt},
      {"Android list in the head",    RuntimePlatform::Android, kAndroidList + Page(190'000, "", 20'000), std::nullopt},
      {"Android list in the tail",    RuntimePlatform::Android, Page(190'000, " ", 20'000 - kAndroidList.size()) + kAndroidList, std::nullopt},
      {"Android page without a list", RuntimePlatform::Android, Page(190'000, "<a href=\"/other\">", 20'000), std::nullopt},
      {"iOS list in the middle",      RuntimePlatform::IPhonePlayer, Page(15'000, iosList, 85'000), "11"},
      {"iOS page too short",          RuntimePlatform::IPhonePlayer, Page(15'000, "", 85'000), std::nullopt},
      {"iOS id before the app link",  RuntimePlatform::IPhonePlayer,
       Page(15'000, "&quot;targetId&quot;:&quot;99&quot;" + iosList, 85'000), "11"},
      {"iOS without an app link",     RuntimePlatform::IPhonePlayer,
       Page(15'000, "&quot;targetId&quot;:&quot;99&quot;", 85'000), std::nullopt},
  };
  // clang-format on
  for (const auto& c : cases) {
    const auto bytes = Bytes(c.page);
    const auto found = c.platform == RuntimePlatform::Android ? AccountInfo::ParseAndroidPage(bytes)
                                                              : AccountInfo::ParseiOSPage(bytes);
    EXPECT_EQ(found, c.app) << c.what;
  }
}

// The developer pages served by the test process.
class DeveloperPageLookup : public ::testing::Test {
 protected:
  // The handlers return a copy of the page fields at each request, so a test can change the answer
  // after the server has started.
  DeveloperPageLookup() {
    server.Get("/store/apps/dev", [this] { return androidPage; });
    server.Get("/us/developer/id42", [this] { return iosPage; });
    server.Start();
    // The client has to accept the test server's own certificate, or the HTTPS transfers would
    // fail.
    world.runtime().GetSystem<Engine::HttpClient>().SetTrustedCertificates(server.CertificatePem());
    ApplicationInfoLoader::AndroidStoreHost() = server.Url("");
    AccountInfo::IosStoreHost() = server.Url("");
  }
  // Collects every call of the handler, so a second call would show up as a second element and not
  // go unnoticed.
  std::vector<std::optional<std::string>> Look(RuntimePlatform platform, const std::string& account) {
    std::vector<std::optional<std::string>> heard;
    auto lookup = std::make_shared<AccountInfo>(platform, [&heard](auto app) { heard.push_back(app); });
    auto request = lookup->LoadMostImportantApp(account);
    // From here only the request's callback holds the lookup; if it did not, the handler would be
    // gone before the answer came.
    lookup.reset();  // the request keeps it
    EXPECT_TRUE(request->WaitForTransfer(std::chrono::seconds(10)));
    // The finished transfer is handed over while frames run. Ten frames without a call leave the
    // list empty, which the callers' comparisons reject.
    for (int frame = 0; frame < 10 && heard.empty(); ++frame) world.runtime().Step();
    return heard;
  }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  Engine::Testing::LoopbackHttpsServer::Response androidPage{200, Page(190'000, kAndroidList, 20'000)};
  // Left empty because the iOS page must contain links with the server's own address, known only
  // once it runs.
  Engine::Testing::LoopbackHttpsServer::Response iosPage{200, ""};
  // Declared last and so destroyed first, while the pages that its handlers read still exist.
  Engine::Testing::LoopbackHttpsServer server;
};

TEST_F(DeveloperPageLookup, TheHandlerGetsTheFirstApplicationOnceOrNothingWhenThePageFails) {
  EXPECT_EQ(Look(RuntimePlatform::Android, "store/apps/dev?id=123"),
            (std::vector<std::optional<std::string>>{"com.example.first"}));
  EXPECT_EQ(server.Requests("/store/apps/dev"), 1);

  // The link starts with the host set in the fixture, as ParseiOSPage requires, and the id follows
  // it.
  iosPage = {200, Page(15'000, server.Url("/us/app/x/id7") + "&quot;targetId&quot;:&quot;7&quot;", 85'000)};
  EXPECT_EQ(Look(RuntimePlatform::IPhonePlayer, "42"), (std::vector<std::optional<std::string>>{"7"}));

  // A failed status must still reach the handler, once and with nothing.
  androidPage = {500, "down"};
  EXPECT_EQ(Look(RuntimePlatform::Android, "store/apps/dev?id=123"),
            (std::vector<std::optional<std::string>>{std::nullopt}));
  EXPECT_TRUE(log.Contains("Load Account page error:"));
}

}  // namespace
}  // namespace ORBEX::AppStore
