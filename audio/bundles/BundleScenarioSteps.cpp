// Scenario steps and conditions of the bundle store, for runs whose settings switch the store
// on with a loopback storage root served by the bundle scenarios' own server process
// (tests/bundles/run.sh), which keeps the test helpers out of the game:
//   bundles server FOLDER       trusts the certificate the server wrote to FOLDER and counts
//                               the requests it logs there from now on
//   bundles requests N          (condition) the server has answered N requests since
//   bundle loaded INDEX         (condition) managed bundle INDEX is held
//   bundle sound NAME           (condition) the current sound tables give a clip NAME
//   bundle language NAME        (condition) NAME is the ready language of the bundle storage
//   bundle downloading INDEX    (condition) managed bundle INDEX's loader is part way through
//   bundle sprite PATH NAME     (condition) the image at PATH is shown with the sprite NAME
#include <fstream>
#include <sstream>
#include <string>

#include "audio/bundles/BundlesManager.h"
#include "audio/bundles/LocalizationBundles.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/io/HttpClient.h"
#include "engine/ui/Image.h"
#include "framework/core/LocalizationManager.h"

namespace ORBEX::AssetBundles {
namespace {

using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

struct Watched {
  std::string requestLog;
  int before = 0;  // requests logged before the step
};

Watched& W() {
  static Watched watched;
  return watched;
}

const bool resetWithRuntime = [] {
  Engine::Runtime::AddResetHook([] { W() = Watched{}; });
  return true;
}();

int LoggedRequests(const std::string& path) {
  std::ifstream in(path);
  int lines = 0;
  for (std::string line; std::getline(in, line);) lines += !line.empty();
  return lines;
}

Engine::Routine Server(ScenarioRunner& runner, Words args) {
  if (args.size() != 2 || args[0] != "server") {
    runner.Fail(ScenarioRunner::Expected("bundles server FOLDER"));
    co_return;
  }
  std::ifstream in(args[1] + "/certificate.pem");
  std::ostringstream pem;
  pem << in.rdbuf();
  if (!in || pem.str().empty()) {
    runner.Fail("bundles server: no certificate at " + args[1] + "/certificate.pem");
    co_return;
  }
  Engine::Runtime::Current().GetSystem<Engine::HttpClient>().SetTrustedCertificates(pem.str());
  W().requestLog = args[1] + "/requests.log";
  W().before = LoggedRequests(W().requestLog);
}

bool Requests(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 2 || args[0] != "requests") {
    seen = "expected: bundles requests N";
    return false;
  }
  if (W().requestLog.empty()) {
    seen = "no bundle server (bundles server FOLDER first)";
    return false;
  }
  const int count = LoggedRequests(W().requestLog) - W().before;
  seen = std::to_string(count) + " bundle requests";
  return std::to_string(count) == args[1];
}

constexpr const char* bundleUsage =
    "expected: bundle loaded INDEX | bundle sound NAME | bundle language NAME | bundle downloading INDEX | "
    "bundle sprite PATH NAME";

bool SpriteCondition(const Words& args, std::string& seen) {
  auto* go = Engine::GameObject::Find(args[1]);
  auto* image = go ? go->GetComponent<Engine::UI::Image>() : nullptr;
  if (!image) {
    seen = "no image at " + args[1];
    return false;
  }
  const auto& sprite = image->GetSprite();
  const bool shown = image->Enabled() && go->ActiveInHierarchy();
  seen = std::string(shown ? "shown" : "hidden") + " with " + (sprite ? "the sprite " + sprite->Name() : "no sprite");
  return shown && sprite && sprite->Name() == args[2];
}

bool BundleCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() == 3 && args[0] == "sprite") return SpriteCondition(args, seen);
  if (args.size() != 2) {
    seen = bundleUsage;
    return false;
  }
  if (args[0] == "downloading") {
    const auto bundle = BundlesManager::GetBundle(std::atoi(args[1].c_str()));
    const float progress = bundle ? bundle->progress() : 0.0f;
    seen = !bundle ? "no managed bundle " + args[1] : "progress " + std::to_string(progress);
    return bundle && bundle->loader && progress > 0.0f && progress < 1.0f;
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
  seen = bundleUsage;
  return false;
}

const bool registered = [] {
  ScenarioRunner::AddStep("bundles", Server);
  ScenarioRunner::AddCondition("bundles", Requests);
  ScenarioRunner::AddCondition("bundle", BundleCondition);
  return true;
}();

}  // namespace
}  // namespace ORBEX::AssetBundles
