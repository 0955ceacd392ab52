/*
 * Checks where a language's table comes from and what happens when it cannot be used. The first
 * tests read built-in resources, the later ones download from an HTTPS server inside the test
 * process, and the last one meets a server that does not answer. A test writes settings and tables
 * to disk, launches a device with a system language, starts the localization and then looks up a
 * key. Log lines, request counts and cache files show which path was taken. Steps are needed only
 * for downloads, because resources and cached copies are ready when Start() returns.
 */
#include "framework/core/LoadableLangText.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/io/HttpClient.h"
#include "engine/testing/LoopbackHttpsServer.h"
#include "framework/core/InitLocalization.h"
#include "framework/core/LocalizationFixture.h"
#include "framework/core/LocalizationManager.h"
#include "framework/core/LocalizationText.h"
#include "framework/core/ORBEXSettings.h"

using namespace ORBEX;
using namespace ORBEX::Localization;
using L = Languages::Language;
using Engine::LogType;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes unchanged, so a cache file can be compared exactly with the body
// that was served.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class LoadableLangTextTest : public ORBEX::Testing::LocalizationFixture {
 protected:
  void Start() { InitLocalization::Init(); }
  // A result of "default" means that no installed table supplied the key.
  std::string Text(const std::string& key) { return LocalizationManager::GetString(key, "default"); }
};

TEST_F(LoadableLangTextTest, EachFormatIsReadFromTheBuiltInResources) {
  const struct {
    const char* format;
    const char* extension;
    std::string russian;
  } rows[] = {
      {"JsonSingleRoot", ".json", JsonTable({{"play_btn", "Играть"}})},
      {"JsonSeveralRoot", ".json", JsonTable({{"play_btn", "Играть"}})},
      {"XmlSingleRoot", ".xml", XmlTable({{"play_btn", "Играть"}})},
      {"XmlSeveralRoot", ".xml", XmlTable({{"play_btn", "Играть"}})},
  };
  for (const auto& row : rows) {
    // The previous row's table has to go: a .json left beside an .xml has the same resource name
    // and could be read in its place.
    fs::remove_all(root / "data" / "resources" / "LanguageText");
    WriteSettings(std::string(R"("locale_text_format": ")") + row.format + "\"");
    WriteTable("russian", row.extension, row.russian);
    Launch({"Russian"});
    Start();
    EXPECT_EQ(Text("play_btn"), "Играть") << row.format;
    EXPECT_EQ(LocalizationManager::loaded_text_lang(), L::Russian) << row.format;
  }
}

// A table that cannot be used fails the load: the main language's table takes its place
// and the file is named in the log.
TEST_F(LoadableLangTextTest, AMalformedOrEmptyTableFallsBackToTheMainLanguage) {
  const struct {
    const char* what;
    const char* format;
    const char* extension;
    std::string russian, english;
    const char* logged;  // the error naming the file, or none
  } rows[] = {
      {"malformed JSON", "JsonSingleRoot", ".json", R"({"data": [)", JsonTable({{"play_btn", "Play"}}),
       "LoadableLangText: could not read resources LanguageText/Textrussian\n"},
      {"malformed XML", "XmlSingleRoot", ".xml", "<LocalizationText><data>", XmlTable({{"play_btn", "Play"}}),
       "LoadableLangText: could not read resources LanguageText/Textrussian\n"},
      {"JSON without its data", "JsonSingleRoot", ".json", "{}", JsonTable({{"play_btn", "Play"}}),
       "LoadableLangText: the resource LanguageText/Textrussian holds no text table"},
      {"XML of another record", "XmlSingleRoot", ".xml", "<Settings><data/></Settings>",
       XmlTable({{"play_btn", "Play"}}), "LoadableLangText: the resource LanguageText/Textrussian holds no text table"},
      {"an empty file", "JsonSingleRoot", ".json", "", JsonTable({{"play_btn", "Play"}}), nullptr},
  };
  for (const auto& row : rows) {
    // Both tables are written anew for the row's format, and before Launch, so that the start
    // finds only them.
    fs::remove_all(root / "data" / "resources" / "LanguageText");
    WriteSettings(std::string(R"("locale_text_format": ")") + row.format + "\"");
    WriteTable("russian", row.extension, row.russian);
    WriteTable("english", row.extension, row.english);
    Launch({"Russian"});
    Start();
    // The English text can only come from the fallback, since none of the Russian documents yields
    // a table.
    EXPECT_EQ(Text("play_btn"), "Play") << row.what;
    EXPECT_EQ(LocalizationManager::loaded_text_lang(), L::English) << row.what;
    EXPECT_EQ(LocalizationManager::GetLanguage(), L::Russian) << row.what;  // the language itself stays
    const auto warnings = LocalizationLines(LogType::Warning);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "Text file for Russian not found !"), warnings.end())
        << row.what;
    // The row without an expected error is checked only through the general warning above.
    if (row.logged) {
      EXPECT_TRUE(log().Contains(row.logged)) << row.what;
    }
  }
}

TEST_F(LoadableLangTextTest, WhenTheMainLanguageFailsTooOnlyTheWarningsRemainAndTheOldTableStays) {
  WriteSettings(R"("locale_text_format": "JsonSingleRoot")");
  WriteTable("russian", ".json", JsonTable({{"play_btn", "Играть"}}));
  Launch({"Russian"});
  Start();
  // The file is removed after its table was loaded, so the text still found below can only come
  // from the table in memory.
  fs::remove(root / "data" / "resources" / "LanguageText" / "Textrussian.json");
  Languages::SetLanguage(L::English);  // no English table at all
  EXPECT_EQ(Text("play_btn"), "Играть");
  // There is exactly one warning, because English is the main language itself and leaves nothing
  // further to fall back to.
  EXPECT_EQ(LocalizationLines(LogType::Warning), std::vector<std::string>{"Text file for English not found !"});
}

TEST_F(LoadableLangTextTest, TheCsvFormIsRefusedByTheLoader) {
  Launch();
  int calls = 0;
  // The refusal happens in the constructor, so the error is expected before any load is asked for.
  auto loader = std::make_shared<LoadableLangText>(
      PathInfo("LanguageText/Text", ""), TextFormat::Obsolete,
      [&](std::shared_ptr<LocalizationText>, bool, L) { ++calls; }, L::English);
  EXPECT_EQ(LocalizationLines(LogType::Error),
            std::vector<std::string>{"LoadableLangText are not supported text format Obsolete"});
  // Loading a refused loader still ends as done, so code that waits for it is not held up, though
  // its handler stays silent.
  loader->LoadAsync();
  runtime->RunFrames(2);
  EXPECT_TRUE(loader->isDone());
  EXPECT_EQ(calls, 0);
  // The constructor returned before storing the language that was passed, so the default remains.
  EXPECT_EQ(loader->targetLang(), L::None);
}

TEST_F(LoadableLangTextTest, ALanguageKeptInTheApplicationIsReadFromTheWebRootsLastFolder) {
  // Listing Russian as kept in the application turns the web prefix into a resource path. Of
  // live/texts/Text only the last folder and the name stay, which gives texts/Textrussian, the
  // file written below.
  WriteSettings(R"("locale_text_format": "JsonSingleRoot", "localized_local_storage": ["Russian"],
                   "localized_text_path": {"prefix": "https://texts.example/live/texts/Text", "postfix": ""})");
  WriteData("resources/texts/Textrussian.json", JsonTable({{"play_btn", "Играть"}}));
  Launch({"Russian"});
  Start();
  EXPECT_EQ(Text("play_btn"), "Играть");
  // Only the identifier is looked at here, so the loader needs no handler and is never run.
  auto loader = std::make_shared<LoadableLangText>(ORBEXSettings::settings().localized_text_path,
                                                   TextFormat::JsonSingleRoot, nullptr, L::Russian);
  EXPECT_EQ(loader->identifier(), "texts/Textrussian");
}

// The tables served over HTTPS from the test process.
class DownloadedTextTest : public LoadableLangTextTest {
 protected:
  DownloadedTextTest() {
    // The functions read the members when a request arrives, so a test can change a response after
    // the server has started.
    server.Get("/live/Textrussian.json", [this] { return russian; });
    server.Get("/live/Textenglish.json", [this] { return english; });
    server.Start();
    WriteSettings(R"("locale_text_format": "JsonSingleRoot", "localized_text_path": {"prefix": ")" +
                  server.Url("/live/Text") + R"(", "postfix": ""})");
  }
  // The runtime and its client exist only after Launch, and the certificate has to be in place
  // before Start sends the first request. Each launch therefore sets it again.
  void LaunchTrusting(ORBEX::Testing::Device device) {
    Launch(device);
    runtime->GetSystem<Engine::HttpClient>().SetTrustedCertificates(server.CertificatePem());
  }
  fs::path CacheFile(const std::string& name) const { return root / "profile" / "cache" / "CachedText" / name; }

  Engine::Testing::LoopbackHttpsServer::Response russian{200, JsonTable({{"play_btn", "Играть"}})};
  Engine::Testing::LoopbackHttpsServer::Response english{200, JsonTable({{"play_btn", "Play"}})};
  // Declared after the responses, so it is destroyed before the members that its functions read.
  Engine::Testing::LoopbackHttpsServer server;
};

TEST_F(DownloadedTextTest, ATableIsDownloadedOnceCachedForTheVersionAndReadFromTheCacheOnTheNextStart) {
  LaunchTrusting({"Russian", "1.4.2"});
  Start();
  // The table arrives over several frames, so the test steps until one is installed before it
  // looks up a text.
  ASSERT_TRUE(StepUntil([] { return LocalizationManager::localization_text() != nullptr; }));
  EXPECT_EQ(Text("play_btn"), "Играть");
  EXPECT_EQ(server.Requests("/live/Textrussian.json"), 1);
  runtime->Step();  // the copy is written a frame after the handler heard of it
  const fs::path cached = CacheFile("Textrussian1.4.2.t");
  ASSERT_TRUE(fs::exists(cached));
  EXPECT_EQ(ReadFile(cached), russian.body);
  // The address is given without .json, as the loader's identifier has no extension either.
  EXPECT_EQ(LoadableLangText::GetCachePath(server.Url("/live/Textrussian")), cached.string());

  LaunchTrusting({"Russian", "1.4.2"});  // the next start: from the cache at once, no request
  Start();
  // No frame is stepped between Start and this check: a cached copy is reported in the first step
  // of the load.
  EXPECT_EQ(Text("play_btn"), "Играть");
  // A few more frames would let an unwanted request reach the server before the count is compared.
  runtime->RunFrames(3);
  EXPECT_EQ(server.Requests("/live/Textrussian.json"), 1);

  LaunchTrusting({"Russian", "1.4.3"});  // a new version downloads afresh; the old copy stays
  Start();
  // Waiting for the file itself covers both the download and the cache write that follows it.
  ASSERT_TRUE(StepUntil([this] { return fs::exists(CacheFile("Textrussian1.4.3.t")); }));
  EXPECT_EQ(server.Requests("/live/Textrussian.json"), 2);
  EXPECT_TRUE(fs::exists(cached));
}

TEST_F(DownloadedTextTest, ACachedCopyThatDoesNotParseIsDeletedAndTheTableDownloaded) {
  fs::create_directories(CacheFile("").parent_path());
  // The temporary stream closes at the end of this statement, so the broken text is on disk before
  // the launch. The name carries 1.0.0, the version of a launch that names none; with another one
  // the copy would not be found.
  std::ofstream(CacheFile("Textrussian1.0.0.t")) << R"({"data": [)";
  LaunchTrusting({"Russian"});
  Start();
  ASSERT_TRUE(StepUntil([] { return LocalizationManager::localization_text() != nullptr; }));
  EXPECT_EQ(Text("play_btn"), "Играть");
  EXPECT_EQ(server.Requests("/live/Textrussian.json"), 1);
  runtime->Step();
  // The downloaded body under the same name shows that the broken copy was replaced and not merely
  // deleted.
  EXPECT_EQ(ReadFile(CacheFile("Textrussian1.0.0.t")), russian.body);
}

// A download that fails or holds no table is not installed and not cached: the main
// language's table is fetched instead.
TEST_F(DownloadedTextTest, ADownloadThatFailsOrHoldsNoTableFallsBackAndIsNotCached) {
  const struct {
    const char* what;
    Engine::Testing::LoopbackHttpsServer::Response response;
  } rows[] = {
      {"no data array", {200, "{}"}},
      {"malformed", {200, R"({"data": [)"}},
      {"an empty body", {200, ""}},
      {"not found", {404, "missing"}},
  };
  for (const auto& row : rows) {
    // Each row leaves an English copy behind. Without this the next row would read it from the
    // cache instead of fetching the table.
    fs::remove_all(root / "profile" / "cache");
    russian = row.response;
    LaunchTrusting({"Russian"});
    Start();
    // The main language is requested only after the Russian load has failed, so this wait covers
    // both downloads.
    ASSERT_TRUE(StepUntil([] { return LocalizationManager::loaded_text_lang() == L::English; })) << row.what;
    // The cache write comes a frame after the handler, so the files are checked only after these
    // frames.
    runtime->RunFrames(2);
    EXPECT_EQ(Text("play_btn"), "Play") << row.what;
    EXPECT_FALSE(fs::exists(CacheFile("Textrussian1.0.0.t"))) << row.what;
    EXPECT_TRUE(fs::exists(CacheFile("Textenglish1.0.0.t"))) << row.what;
    const auto warnings = LocalizationLines(LogType::Warning);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "Text file for Russian not found !"), warnings.end())
        << row.what;
  }
}

// A server that takes connections and never answers: the kernel completes the connection
// from its backlog, and nothing ever reads or writes.
class StalledServer {
 public:
  // The port stays 0 in the zeroed address, which lets the system choose a free one. getsockname
  // then reads back the chosen port, so it has to follow bind. A fatal assertion cannot be used in
  // a constructor, so a failure is only recorded.
  StalledServer() {
    _socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(_socket, 16) != 0 ||
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      ADD_FAILURE() << "no loopback listener";
    // The socket address holds the port in network byte order, while the address text needs the
    // host's order.
    _port = ntohs(address.sin_port);
  }
  ~StalledServer() { ::close(_socket); }
  std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(_port) + path; }

 private:
  int _socket = -1;
  int _port = 0;
};

// A stalled server fails each download once its time-out has passed, so the start does not
// hang: the load ends, falls back to the main language (which stalls too) and leaves the
// texts at their defaults, and nothing is cached.
TEST_F(LoadableLangTextTest, AServerThatNeverAnswersFailsTheDownloadAfterItsTimeOut) {
  StalledServer server;
  // Russian and English are tried one after the other and each waits out its time-out, so about 2
  // × 0.5 = 1 second passes before the last warning.
  WriteSettings(R"("locale_text_format": "JsonSingleRoot", "locale_text_request_timeout": 0.5,
                   "localized_text_path": {"prefix": ")" +
                server.Url("/live/Text") + R"(", "postfix": ""})");
  Launch({"Russian"});
  Start();
  // Compares only the start of a line, because the error text after "failed: " comes from the
  // request.
  auto warned = [this](const std::string& start) {
    for (const std::string& line : LocalizationLines(LogType::Warning))
      if (line.starts_with(start)) return true;
    return false;
  };
  // The English warning ends the chain of fallbacks, so once it is there the Russian lines must be
  // in the log too.
  ASSERT_TRUE(StepUntil([&] { return warned("Text file for English not found !"); }));
  EXPECT_TRUE(warned("Text file for Russian not found !"));
  for (const char* table : {"/live/Textrussian.json", "/live/Textenglish.json"})
    EXPECT_TRUE(warned("LoadableLangText: download of " + server.Url(table) + " failed: ")) << table;
  EXPECT_EQ(LocalizationManager::localization_text(), nullptr);
  EXPECT_EQ(Text("play_btn"), "default");
  // These frames give a cache write the time to happen, so the missing file below means that none
  // was made.
  runtime->RunFrames(2);
  EXPECT_FALSE(fs::exists(root / "profile" / "cache" / "CachedText" / "Textrussian1.0.0.t"));
}

}  // namespace
