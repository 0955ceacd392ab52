// Scenario steps and conditions of the bundle store, for runs whose settings switch the store
// on with a loopback storage root (tests/bundles/run.sh):
//   bundles serve               serves the streaming folder's bundles of this platform over
//                               HTTPS on the storage root's port, and trusts its certificate
//   bundles requests N          (condition) the server has answered N requests
//   bundle loaded INDEX         (condition) managed bundle INDEX is held
//   bundle sound NAME           (condition) the current sound tables give a clip NAME
//   bundle language NAME        (condition) NAME is the ready language of the bundle storage
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "audio/bundles/BundlesManager.h"
#include "audio/bundles/LocalizationBundles.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/io/HttpClient.h"
#include "engine/testing/LoopbackHttpsServer.h"
#include "framework/core/LocalizationManager.h"
#include "framework/core/ORBEXSettings.h"

namespace ORBEX::AssetBundles {
namespace {

namespace fs = std::filesystem;
using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

struct Served {
  std::unique_ptr<Engine::Testing::LoopbackHttpsServer> server;
  std::vector<std::string> paths;
};

Served& S() {
  static Served served;
  return served;
}

const bool resetWithRuntime = [] {
  Engine::Runtime::AddResetHook([] { S() = Served{}; });
  return true;
}();

int PortOf(const std::string& root) {
  const auto colon = root.rfind(':');
  if (root.rfind("https://127.0.0.1:", 0) != 0 || colon == std::string::npos) return 0;
  return std::atoi(root.c_str() + colon + 1);
}

Engine::Routine Serve(ScenarioRunner& runner, Words args) {
  const int port = PortOf(ORBEXSettings::settings().global_bundle_storage_path);
  if (args.size() != 1 || args[0] != "serve" || port <= 0) {
    runner.Fail(port <= 0 ? "bundles serve: the storage root is not https://127.0.0.1:PORT/"
                          : ScenarioRunner::Expected("bundles serve"));
    co_return;
  }
  const std::string platform = PathInfo::GetPlatformFolderName();
  const std::string version = ORBEXSettings::settings().global_assets_version_folder();
  const std::string prefix = "/" + platform + "/" + (version.empty() ? "" : version + "/");
  auto server = std::make_unique<Engine::Testing::LoopbackHttpsServer>();
  std::vector<std::string> paths;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(Engine::Application::StreamingAssetsPath() + "/" + platform, ec)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string path = prefix + entry.path().filename().string();
    server->Get(path, [body = bytes.str()] {
      return Engine::Testing::LoopbackHttpsServer::Response{200, body, "application/octet-stream"};
    });
    paths.push_back(path);
  }
  try {
    server->Start(port);
  } catch (const std::exception& e) {
    runner.Fail(std::string("bundles serve: ") + e.what());
    co_return;
  }
  Engine::Runtime::Current().GetSystem<Engine::HttpClient>().SetTrustedCertificates(server->CertificatePem());
  S() = Served{std::move(server), std::move(paths)};
}

bool Requests(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 2 || args[0] != "requests") {
    seen = "expected: bundles requests N";
    return false;
  }
  int count = 0;
  if (S().server)
    for (const auto& path : S().paths) count += S().server->Requests(path);
  seen = std::to_string(count) + " bundle requests";
  return std::to_string(count) == args[1];
}

bool BundleCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 2) {
    seen = "expected: bundle loaded INDEX | bundle sound NAME | bundle language NAME";
    return false;
  }
  if (args[0] == "loaded") {
    const auto bundle = BundlesManager::GetBundle(std::atoi(args[1].c_str()));
    seen = !bundle ? "no managed bundle " + args[1] : bundle->isLoaded() ? "loaded" : "not loaded";
    return bundle && bundle->isLoaded();
  }
  if (args[0] == "sound") {
    const bool found = Localization::LocalizationManager::GetSound(args[1]) != nullptr;
    seen = found ? "the sound is there" : "no sound " + args[1];
    return found;
  }
  if (args[0] == "language") {
    const auto storage = std::dynamic_pointer_cast<LocalizationBundles>(Localization::LocalizationManager::storage());
    if (!storage) {
      seen = "the sounds do not come from bundles";
      return false;
    }
    seen = "target " + Languages::Name(storage->target_lang) + ", loaded " + Languages::Name(storage->loaded_lang);
    return storage->IsLanguageReady() && Languages::Name(storage->loaded_lang) == args[1];
  }
  seen = "expected: bundle loaded INDEX | bundle sound NAME | bundle language NAME";
  return false;
}

const bool registered = [] {
  ScenarioRunner::AddStep("bundles", Serve);
  ScenarioRunner::AddCondition("bundles", Requests);
  ScenarioRunner::AddCondition("bundle", BundleCondition);
  return true;
}();

}  // namespace
}  // namespace ORBEX::AssetBundles
