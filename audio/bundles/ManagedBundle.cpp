/*
 * Carries one bundle through its life: working out its address and version key, loading it,
 * handing it to receivers and unloading it. The load methods go through PrepareLoadAction, which
 * makes a loader on demand and subscribes OnBundleLoaded; that stores the bundle, calls the
 * receivers and drops the loader. A failed load leaves the loader in place. While a loader exists,
 * name, progress and hash are taken from it first. Instances must be owned by a shared_ptr, since
 * callbacks and the scene offer rely on it.
 */
#include "audio/bundles/ManagedBundle.h"

#include <algorithm>
#include <cctype>

#include "audio/bundles/BundlesManager.h"
#include "audio/bundles/MainManifest.h"
#include "engine/bundle/BundleCache.h"
#include "engine/core/Application.h"
#include "framework/core/LocalizationManager.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/ORBEXSettings.h"
#include "framework/core/SceneLoaderBase.h"

namespace ORBEX::AssetBundles {
namespace {

using SceneManagement::SceneLoaderBase;
using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

void Log(const std::string& text) { ORBEXDebugExtensions::Log(ORBEXDebug::AssetBundles, text); }

// The digits of a version folder's name read as one number; 1 without any.
std::uint32_t FolderVersion(const std::string& folder) {
  std::uint32_t number = 0;
  bool any = false;
  for (const char c : folder)
    if (c >= '0' && c <= '9') {
      // Digits are joined across other characters, so "v1.2" reads as 12; numbers beyond 32 bits
      // wrap around.
      number = number * 10 + static_cast<std::uint32_t>(c - '0');
      any = true;
    }
  return any ? number : 1;
}

std::string Lower(std::string text) {
  // Taken as unsigned char because std::tolower is undefined for negative values, which plain char
  // can hold for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

ManagedBundle::~ManagedBundle() = default;

float ManagedBundle::progress() const {
  if (loader) return loader->progress();
  return isLoaded() ? 1.0f : 0.0f;
}

// A loader's address decides first, since SetTargetLang may have pointed it at a language other
// than the current one. Without a loader, English and ".locale" give "english.locale", and a
// postfix "sounds/chime.locale" gives "chime.locale". PrepareLoadAction and the manifest lookup
// compare against this name.
std::string ManagedBundle::name() const {
  if (loader) return Engine::BundleCache::FileName(loader->bundle_url());
  if (localized) return Lower(Languages::Name(Localization::LocalizationManager::GetLanguage()) + path.postfix);
  const auto slash = path.postfix.rfind('/');
  return slash == std::string::npos ? path.postfix : path.postfix.substr(slash + 1);
}

std::string ManagedBundle::GetURL(Languages::Language language) const {
  const std::string version = versionFolder == globalVersionFolder
                                  ? ORBEXSettings::settings().global_assets_version_folder()
                                  : versionFolder;
  return path.Path(language, Engine::Application::StreamingAssetsPath(), PathInfo::GetPlatformFolderName(), version,
                   false, true);
}

// The fallbacks must match those in InitHash; if they differed, the cache check would ask for
// another key than the one the load stores under.
Engine::Hash128 ManagedBundle::GetHash() const {
  if (loader && !loader->bundle_hash().IsZero()) return loader->bundle_hash();
  if (versionFolder == globalVersionFolder) return {0, 0, 0, ORBEXSettings::settings().global_assets_version()};
  return {0, 0, 0, FolderVersion(versionFolder)};
}

bool ManagedBundle::IsCached() const {
  // Asked before any loader exists (the background preload check), so it reads the address
  // and version key itself instead of going through one.
  const bool cached = Engine::BundleCache::IsCached(loader ? loader->bundle_url() : ToString(), GetHash());
  Log(std::string("Cached ") + (cached ? "True" : "False"));
  return cached;
}

// Ignores the loader, so a language can be checked without retargeting a load.
bool ManagedBundle::IsCached(Languages::Language language, const Engine::Hash128& hash) const {
  const bool cached = Engine::BundleCache::IsCached(GetURL(language), hash);
  Log(std::string("Cached ") + (cached ? "True" : "False"));
  return cached;
}

// Bundles for all scenes are left out because InitDependentLogic loads them itself. One that is
// unloaded outside its scenes is worth preparing only while it is not cached.
bool ManagedBundle::IsNeedPrepareLoad() const {
  if (dependentAllScenes || !awakePrepare || isLoaded()) return false;
  if (unloadOnOtherScenes && !dependentScenesArray.empty()) return !IsCached();
  return true;
}

bool ManagedBundle::TryLoadAsset(const std::string& assetName, Engine::AudioClipPtr& result) const {
  // Cleared first, so with no bundle in memory the caller gets null and not an asset from an
  // earlier call.
  result.reset();
  return bundle && bundle->TryLoadAudioClip(assetName, result);
}

bool ManagedBundle::TryLoadAsset(const std::string& assetName, std::shared_ptr<Engine::Sprite>& result) const {
  result.reset();
  return bundle && bundle->TryLoadSprite(assetName, result);
}

// An empty url keeps an existing loader's address; a filled one retargets it. The hash is set
// again after retargeting because the manifest lookup goes by the name in the address.
const LoadAssetBundlePtr& ManagedBundle::PrepareLoader(const std::string& url) {
  if (!loader) {
    loader = std::make_shared<LoadAssetBundle>(url.empty() ? ToString() : url);
    InitHash();
  } else if (!url.empty()) {
    loader->SetURL(url);
    InitHash();
  }
  loader->AllowRestartAfterError(allowRestartAfterErrorAttemts);
  return loader;
}

// The loader must exist before this runs: an already known manifest is delivered inside
// GetManifest, and SetHash ignores it without a loader. The weak pointer lets a manifest that
// arrives later find the bundle gone.
void ManagedBundle::InitHash() {
  const auto* settings = BundlesManager::settings();
  if (settings && BundleManifestStateExtension::HasState(settings->manifest_state, ManifestLogic::CheckHashVersion)) {
    std::weak_ptr<ManagedBundle> weak = weak_from_this();
    MainManifest::GetManifest(
        [weak](Engine::BundleManifestPtr manifest) {
          if (auto self = weak.lock()) self->SetHash(manifest);
        },
        false);
  } else if (versionFolder == globalVersionFolder) {
    loader->SetHash({0, 0, 0, ORBEXSettings::settings().global_assets_version()});
  } else {
    loader->SetHash({0, 0, 0, FolderVersion(versionFolder)});
  }
}

int ManagedBundle::OnComplete(BundleHandler callback) { return PrepareLoader("")->OnComplete(std::move(callback)); }

ManagedBundle& ManagedBundle::AllowRestartAfterError(bool allow) { return AllowRestartAfterError(allow ? 3 : 0); }
ManagedBundle& ManagedBundle::AllowRestartAfterError(int attempts) {
  PrepareLoader("")->AllowRestartAfterError(attempts);
  return *this;
}
ManagedBundle& ManagedBundle::AllowUpdateApp(bool allow) {
  PrepareLoader("")->AllowUpdateApp(allow);
  return *this;
}
ManagedBundle& ManagedBundle::WaitNetworkReachable(bool wait) {
  PrepareLoader("")->SetWaitNetworkReachable(wait);
  return *this;
}
ManagedBundle& ManagedBundle::SetTargetLang(Languages::Language language) {
  PrepareLoader(GetURL(language));
  return *this;
}
ManagedBundle& ManagedBundle::SetHash(const Engine::Hash128& hash) {
  PrepareLoader("")->SetHash(hash);
  return *this;
}
ManagedBundle& ManagedBundle::SetHash(const Engine::BundleManifestPtr& manifest) {
  // Without a manifest, or for a bundle it does not list, the loader keeps the hash it has.
  if (!manifest || !loader) return *this;
  const auto hash = manifest->GetAssetBundleHash(name());
  if (!hash.IsZero()) loader->SetHash(hash, /*namesContent=*/true);
  return *this;
}

// These receivers stay for every later load, unlike OnComplete handlers, which belong to one
// loader. Adding one does not call it for a bundle already in memory.
int ManagedBundle::OnEachLoad(BundleHandler callback) {
  const int token = _nextEachToken++;
  _eachLoad.emplace_back(token, std::move(callback));
  return token;
}

void ManagedBundle::Unsubscripted(int token) {
  if (loader) loader->Unsubscribe(token);
}

// Returns false when the wanted bundle is already in memory, judged by name, so a localized bundle
// of another language still loads. Handlers waiting on a loader are then answered with the bundle
// at hand.
bool ManagedBundle::PrepareLoadAction() {
  if (bundle && bundle->Name() == name()) {
    if (loader) loader->CallLoadDoneEvent(bundle);
    Log("Already loaded bundle: " + name());
    return false;
  }
  PrepareLoader("");
  // Repeated load calls share one loader; removing the old subscription keeps OnBundleLoaded from
  // running once per call.
  if (_ownToken) loader->Unsubscribe(_ownToken);
  // The bundle owns the loader and the loader owns this callback, so a strong pointer here would
  // form a cycle that keeps both alive.
  std::weak_ptr<ManagedBundle> weak = weak_from_this();
  _ownToken = loader->OnComplete([weak](Engine::AssetBundlePtr loaded) {
    if (auto self = weak.lock()) self->OnBundleLoaded(std::move(loaded));
  });
  return true;
}

void ManagedBundle::LoadForNextScene() {
  // A finished loader with no bundle is a failed attempt. It is dropped so that the call starts
  // again with a new one.
  if (!bundle && loader && loader->isDone()) {
    AbortLoad();
    Unload(false);
  }
  if (loader) Log(std::string("State: ") + (loader->isDone() ? "True" : "False"));
  if (!PrepareLoadAction()) return;
  Log("Init load for next scene bundle: " + name());
  loader->LoadForNextScene();
}

void ManagedBundle::LoadAsync() {
  if (!PrepareLoadAction()) return;
  Log("Init Async load bundle: " + name());
  loader->LoadAsync();
}

void ManagedBundle::LoadOnZeroScene() {
  if (!PrepareLoadAction()) return;
  Log("Init Zero scene load bundle: " + name());
  loader->LoadOnZeroScene();
}

void ManagedBundle::OnBundleLoaded(Engine::AssetBundlePtr loaded) {
  if (!loaded) {
    Log("OnBundleLoaded is Null");
    return;
  }
  // The previous bundle goes together with the objects loaded from it. The comparison keeps a
  // bundle delivered twice from being unloaded while in use.
  if (bundle && bundle != loaded) Unload(true);
  bundle = loaded;
  // Iterates over a copy, since a receiver may call OnEachLoad and reallocate the list.
  const auto receivers = _eachLoad;
  for (const auto& [token, receiver] : receivers) {
    // A throwing receiver is logged, so the others still run and the loader is still released
    // below.
    try {
      receiver(bundle);
    } catch (const std::exception& e) {
      ORBEXDebugExtensions::Exception(ORBEXDebug::AssetBundles, "eachLoad of " + bundle->Name(), e);
    } catch (...) {
      ORBEXDebugExtensions::UnknownException(ORBEXDebug::AssetBundles, "eachLoad of " + bundle->Name());
    }
  }
  loader.reset();
  _ownToken = 0;
  Log("Loaded in memory " + bundle->Name());
}

void ManagedBundle::Unload(bool unloadAllLoadedObjects) {
  if (!bundle) return;
  Log("Unload from memory " + bundle->Name());
  // Only reported; the unload goes ahead.
  if (dependentAllScenes)
    ORBEXDebugExtensions::Error(ORBEXDebug::AssetBundles,
                                bundle->Name() +
                                    " is dependent all scenes but you call unload Bundle. You must Load again for "
                                    "use Assets from Bundle");
  bundle->Unload(unloadAllLoadedObjects);
  bundle.reset();
}

void ManagedBundle::AbortLoad() {
  if (!loader) return;
  // Disposed explicitly, because resetting the pointer would not stop a loader that someone else
  // still holds.
  loader->Dispose();
  loader.reset();
  _ownToken = 0;
}

void ManagedBundle::Dispose() {
  AbortLoad();
  // Passing false leaves assets already handed out alive.
  Unload(false);
}

void ManagedBundle::InitDependentLogic() {
  if (dependentAllScenes) {
    LoadForNextScene();
    return;
  }
  if (dependentScenesArray.empty()) return;
  // Registered first, then the scene is checked here as well, because a scene change may have
  // begun before this bundle was set up. With no target scene the current one counts.
  SceneLoaderBase::AddOffer(shared_from_this());
  std::string target = SceneLoaderBase::GetTargetSceneName();
  if (target.empty() || target == SceneLoaderBase::none_scene) target = SceneLoaderBase::GetCurrentSceneName();
  if (NeedsScene(target)) LoadForNextScene();
}

std::string ManagedBundle::ToString() const {
  return GetURL(localized ? Localization::LocalizationManager::GetLanguage() : Languages::Language::None);
}

// Uses the scene loader's offer as a notice of scene changes and answers Skipped on every path.
// For a bundle bound to "Menu", going from "Game" to "Menu" starts a load; going back unloads it
// if unloadOnOtherScenes is set.
OfferReply ManagedBundle::TryShow(const std::string& current_scene, const std::string& target_scene) {
  Log("Check '" + name() + "'bundle dependencies for scene " + target_scene);
  if (current_scene == target_scene) return OfferReply::Skipped;
  if (isLoaded()) {
    if (unloadOnOtherScenes && !NeedsScene(target_scene)) Unload(false);
  } else if (NeedsScene(target_scene)) {
    LoadForNextScene();
  }
  return OfferReply::Skipped;
}

std::set<std::string> ManagedBundle::ScenesList() { return {dependentScenesArray.begin(), dependentScenesArray.end()}; }

bool ManagedBundle::NeedsScene(const std::string& scene) const {
  return std::find(dependentScenesArray.begin(), dependentScenesArray.end(), scene) != dependentScenesArray.end();
}

}  // namespace ORBEX::AssetBundles
