/*
 * Keeps the list of managed bundles, built from the settings asset on first use, and decides when
 * they load. At startup it asks for the manifest, then sets up the bundles' dependent logic and
 * waits for the scene with build index 0 to unload; from there the bundles that need preparing
 * load one after another. A reload from the hidden menu refreshes the manifest, unloads the held
 * bundles, requests them again and re-enters the current scene. All state sits in one registry
 * that is replaced when the runtime resets.
 */
#include "audio/bundles/BundlesManager.h"

#include "audio/bundles/MainManifest.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/CanvasConstructor.h"
#include "framework/core/HiddenMenuExtension.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/ORBEXSettings.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/core/StartupHooks.h"

namespace ORBEX::AssetBundles {
namespace {

using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

struct Registry {
  bool initialised = false;
  // Null while the store is switched off, in which case the bundle list stays empty too.
  std::shared_ptr<BundlesSettingsData> settings;
  std::vector<ManagedBundlePtr> bundles;
  // The next bundle PrepareNext will look at; it only moves forward until the registry is reset.
  int prepareNowIndex = 0;
};

// Built on the first call, so it does not depend on the order in which files run their static
// initialisers.
Registry& R() {
  static Registry registry;
  return registry;
}

const bool resetWithRuntime = [] {
  Engine::Runtime::AddResetHook([] { R() = Registry{}; });
  return true;
}();

const bool hook = StartupHooks::Register(StartupPhase::AfterSceneLoad, "BundlesManager.StaticAwake",
                                         &BundlesManager::StaticAwake);

const bool menuButton = HiddenMenuExtensions::AddGUILine("ORBEX.AssetBundles.BundlesManager",
                                                         "AddReloadBundlesToHiddenMenu", 0,
                                                         &BundlesManager::AddReloadBundlesToHiddenMenu);

}  // namespace

void BundlesManager::Init() {
  auto& r = R();
  // Set before the check for the store, so a store that is off is remembered and later calls do
  // not try again.
  r.initialised = true;
  if (!ORBEXSettings::settings().asset_bundle_storage_enabled) return;
  auto loaded = Engine::Resources::Load(
      "AssetBundlesSettings", typeid(BundlesSettingsData),
      [](const Engine::Object& o) { return dynamic_cast<const BundlesSettingsData*>(&o) != nullptr; }, true);
  r.settings = std::dynamic_pointer_cast<BundlesSettingsData>(loaded);
  // Falls back to default settings, so that null from settings() keeps its one meaning, a store
  // that is off.
  if (!r.settings) r.settings = std::make_shared<BundlesSettingsData>();
  for (const auto& entry : r.settings->bundles) r.bundles.push_back(std::make_shared<ManagedBundle>(entry));
  ORBEXDebugExtensions::SetEnabled(ORBEXDebug::AssetBundles, r.settings->debug_mode);
}

BundlesSettingsData* BundlesManager::settings() {
  if (!R().initialised) Init();
  return R().settings.get();
}

void BundlesManager::StaticAwake() {
  AwakeStatic::Done("BundlesManager");
  if (!ORBEXSettings::AllowedAssetBundles() || !settings()) return;
  // PrepareLoaders ignores the manifest it is handed, so it does its work even when called with
  // null.
  MainManifest::GetManifest(&BundlesManager::PrepareLoaders, false);
}

ManagedBundlePtr BundlesManager::GetBundle(int index) {
  // Called for its side effect: it fills the bundle list on first use. With the store off the list
  // is empty and each index gives null.
  settings();
  const auto& bundles = R().bundles;
  return index >= 0 && index < static_cast<int>(bundles.size()) ? bundles[static_cast<std::size_t>(index)] : nullptr;
}

ManagedBundlePtr BundlesManager::GetBundle(const std::string& postfix) {
  settings();
  for (const auto& bundle : R().bundles)
    if (bundle->path.postfix == postfix) return bundle;
  return nullptr;
}

int BundlesManager::CountBundles() {
  settings();
  return static_cast<int>(R().bundles.size());
}

void BundlesManager::LoadForNextScene(int bundleIndex, ManagedBundle::BundleHandler completed) {
  if (auto bundle = GetBundle(bundleIndex)) {
    // The handler is added before the load starts, so a load that completes at once is still
    // heard. An unknown index drops the handler without calling it.
    bundle->OnNextLoad(std::move(completed));
    bundle->LoadForNextScene();
  }
}

void BundlesManager::LoadAsync(int bundleIndex, ManagedBundle::BundleHandler completed) {
  if (auto bundle = GetBundle(bundleIndex)) {
    bundle->OnNextLoad(std::move(completed));
    bundle->LoadAsync();
  }
}

void BundlesManager::UpdateAndReloadAllBundles() {
  // The forced request goes first, so the unforced one below asks for the manifest after the
  // refresh has been started.
  MainManifest::GetManifest(&MainManifest::UpdateAvailableLanguagesList, true);
  MainManifest::GetManifest([](Engine::BundleManifestPtr manifest) { ReloadAllBundlesAndScene(std::move(manifest)); },
                            false);
}

void BundlesManager::ReloadAllBundlesAndScene(Engine::BundleManifestPtr manifest) {
  if (manifest) ReloadAllBundlesAndScene();
}

void BundlesManager::ReloadAllBundlesAndScene() {
  for (const auto& bundle : R().bundles) {
    if (!bundle->isLoaded()) continue;
    const bool all = bundle->dependentAllScenes;
    // Off only for the Unload call, and put back before LoadForNextScene so that the new load sees
    // the bundle's own setting.
    bundle->dependentAllScenes = false;
    bundle->Unload(false);
    bundle->dependentAllScenes = all;
    bundle->LoadForNextScene();
  }
  // Last, so the bundles are already requested for the next scene when the current one is entered
  // again.
  SceneManagement::SceneLoaderBase::SwitchToScene(SceneManagement::SceneLoaderBase::GetCurrentSceneName(), -1.0f);
}

void BundlesManager::PrepareLoaders(Engine::BundleManifestPtr) {
  for (const auto& bundle : R().bundles) bundle->InitDependentLogic();
  Engine::SceneManager::SceneUnloaded().Add(&BundlesManager::ZeroSceneUnload);
}

void BundlesManager::ZeroSceneUnload(Engine::Scene* scene) {
  if (!scene || scene->BuildIndex() != 0) return;
  // Removes itself on the first match, so a later return to this scene does not start the chain
  // again.
  Engine::SceneManager::SceneUnloaded().Remove(&BundlesManager::ZeroSceneUnload);
  PrepareNext(nullptr);
}

// Loads one bundle at a time, each completion calling back here for the next. With three bundles
// of which 0 and 2 need preparing, the first call loads 0 and leaves the index at 1, the second
// skips 1, loads 2 and leaves it at 3, and the third finds nothing more to do.
void BundlesManager::PrepareNext(Engine::AssetBundlePtr) {
  auto& r = R();
  while (r.prepareNowIndex < static_cast<int>(r.bundles.size())) {
    // The index moves on before the load starts, so a completion that arrives at once continues
    // with the following bundle and does not take this one again.
    const auto bundle = r.bundles[static_cast<std::size_t>(r.prepareNowIndex++)];
    if (!bundle->IsNeedPrepareLoad()) continue;
    bundle->OnNextLoad(&BundlesManager::PrepareNext);
    bundle->LoadAsync();
    return;
  }
}

int BundlesManager::prepareNowIndex() { return R().prepareNowIndex; }

void BundlesManager::AddReloadBundlesToHiddenMenu(Engine::Transform* parent) {
  // The menu hands over the line's transform; the button is placed in its rect.
  auto* line = parent ? parent->GetGameObject()->GetComponent<Engine::UI::RectTransform>() : nullptr;
  // Covers both a null parent and a line without a rect; the error is logged and no button is
  // added.
  if (!line) {
    ORBEXDebugExtensions::Error(ORBEXDebug::AssetBundles,
                                "Update bundles: the hidden menu's line has no rect to hold the button");
    return;
  }
  CanvasConstructor::AddButton(line, "Update bundles", [] { UpdateAndReloadAllBundles(); });
}

}  // namespace ORBEX::AssetBundles
