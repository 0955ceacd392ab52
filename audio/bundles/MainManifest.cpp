/*
 * Keeps one manifest, its state and at most one loader in process-wide storage. GetManifest
 * answers from that state when it can, joins a load in flight, or starts one keyed by the assets
 * version and a counter kept in the preferences. BufferManifest is the loader's first handler, so
 * the state is settled before callers hear the result. GetAvailableInManifes then turns bundle
 * names into languages, and UpdateAvailableLanguagesList stores them in the settings.
 */
#include "audio/bundles/MainManifest.h"

#include <stdexcept>

#include "audio/bundles/BundlesManager.h"
#include "audio/bundles/LoadManifestBundle.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/scene/PlayerPrefs.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/ORBEXSettings.h"
#include "framework/core/Utils.h"

namespace ORBEX::AssetBundles {
namespace {

using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

struct ManifestState {
  Engine::BundleManifestPtr instance;
  MainManifest::State state = MainManifest::State::Empty;
  std::shared_ptr<LoadManifestBundle> loader;
};

ManifestState& S() {
  static ManifestState state;
  return state;
}

// The function-local state outlives a runtime; without this hook the next runtime would start with
// the previous one's manifest and loader.
const bool resetWithRuntime = [] {
  Engine::Runtime::AddResetHook([] { S() = ManifestState{}; });
  return true;
}();

}  // namespace

LoadableObjectPtr MainManifest::GetManifest(Handler result_call, bool force_up_version) {
  if (!result_call) throw std::invalid_argument("resul_call");
  auto& s = S();
  // NotFound is a remembered answer too: later unforced callers get null at once instead of a new
  // attempt. Unloaded is not listed, so a call after Unload loads again.
  if (!force_up_version && (s.state == State::Loaded || s.state == State::NotFound)) {
    result_call(s.instance);
    return nullptr;
  }
  // Comes before the counter is touched, so even a forced call made during a load only joins it.
  if (s.loader) {
    s.loader->OnManifest(std::move(result_call));
    return s.loader;
  }
  if (!IsEnabledManifestLogic()) {
    s.state = State::NotFound;
    result_call(nullptr);
    return nullptr;
  }
  const auto* settings = BundlesManager::settings();
  // The remainder is taken before the step up, so the stored value runs from 1 to 15: a stored 14
  // becomes 15, and the next refresh reads 15 as 0 and stores 1.
  int cacheVersion = Engine::PlayerPrefs::GetInt(lastManifestCachePref, 0) % cacheVersions;
  const int delay = settings->update_manifest_delay;
  const bool reachable = Engine::Application::InternetReachability() != Engine::NetworkReachability::NotReachable;
  // Unforced refreshes need the Empty state, so reloading after Unload reuses the counter and its
  // cache key. Without network the counter stays put, which keeps the key of an earlier download.
  if (reachable && (force_up_version || (s.state == State::Empty &&
                                         (delay <= 0 || Utils::HasTimePassed(timeCheckManifestPref, delay, true))))) {
    ++cacheVersion;
    Engine::PlayerPrefs::SetInt(lastManifestCachePref, cacheVersion);
    if (delay > 0) Utils::SetCurrentTimeToPref(timeCheckManifestPref);
  }
  s.state = State::Empty;
  s.loader = std::make_shared<LoadManifestBundle>();
  // Must be added before the caller's handler, so that instance() already holds the manifest when
  // that handler runs.
  s.loader->OnManifest(&MainManifest::BufferManifest);
  s.loader->OnManifest(std::move(result_call));
  const std::uint32_t version = ORBEXSettings::settings().global_assets_version();
  // With assets version 7 and counter 15 the last word is 7 * 16 = 112. The added one keeps
  // counter 0 from wiping out the version.
  s.loader->SetHash({0, 0, 0, version * static_cast<std::uint32_t>(cacheVersion + 1)});
  s.loader->AllowUpdateApp(false).AllowRestartAfterError(0).SetWaitNetworkReachable(settings->wait_network_for_sounds);
  // BufferManifest clears the shared pointer when the load ends; this copy keeps the loader valid
  // for the call and the return.
  auto loader = s.loader;
  loader->LoadOnZeroScene();
  return loader;
}

MainManifest::State MainManifest::GetState() { return S().state; }

bool MainManifest::IsEnabledManifestLogic() {
  if (!ORBEXSettings::settings().asset_bundle_storage_enabled) return false;
  const auto* settings = BundlesManager::settings();
  return settings && !BundleManifestStateExtension::HasState(settings->manifest_state, ManifestLogic::Disabled);
}

void MainManifest::Unload() {
  S().instance.reset();
  S().state = State::Unloaded;
}

Engine::BundleManifestPtr MainManifest::instance() { return S().instance; }

void MainManifest::BufferManifest(Engine::BundleManifestPtr manifest) {
  auto& s = S();
  // Read before the move below empties the argument.
  s.state = manifest ? State::Loaded : State::NotFound;
  s.instance = std::move(manifest);
  s.loader.reset();
}

void MainManifest::UpdateAvailableLanguagesList(Engine::BundleManifestPtr manifest) {
  const auto* settings = BundlesManager::settings();
  if (!manifest || !settings ||
      !BundleManifestStateExtension::HasState(settings->manifest_state, ManifestLogic::CheckLanguages))
    return;
  // In the editor the list is worked out but not stored, so the project's own setting stays as it
  // is.
  if (auto languages = GetAvailableInManifes(manifest, nullptr); languages && !Engine::Application::IsEditor())
    ORBEXSettings::settings().available_languages = std::move(*languages);
}

std::optional<std::vector<Languages::Language>> MainManifest::GetAvailableInManifes(
    const Engine::BundleManifestPtr& manifest, std::vector<std::string>* not_localized_result) {
  if (!manifest) {
    ORBEXDebugExtensions::Warning(ORBEXDebug::AssetBundles,
                                  "Main Asset Bundle Manifest are not found and added available languages skipped.\n"
                                  "Asset Bundle with main Manifest must be placed: " +
                                      LoadManifestBundle::GetMainManifestURL());
    // Distinguishes a missing manifest from one that lists no languages, which returns the local
    // ones.
    return std::nullopt;
  }
  std::vector<Languages::Language> result = ORBEXSettings::settings().localized_local_storage;
  result.reserve(16);
  const auto bundle = BundlesManager::GetBundle(BundlesManager::localizedBundle);
  const std::size_t cut = bundle ? bundle->path.postfix.size() : 0;
  for (const auto& name : manifest->GetAllAssetBundles()) {
    Languages::Language lang = Languages::Language::None;
    // The suffix is cut by length: with ".locale", "english.locale" leaves "english", which
    // parses, while "nonlanguage" does not and goes to the other list.
    if (name.size() > cut && Languages::TryParseIgnoreCase(name.substr(0, name.size() - cut), lang)) {
      if (std::find(result.begin(), result.end(), lang) == result.end()) result.push_back(lang);
    } else if (not_localized_result) {
      not_localized_result->push_back(name);
    }
  }
  return result;
}

}  // namespace ORBEX::AssetBundles
