#pragma once
// ManagedBundle: one bundle of the store: where it lives (a path descriptor, a version folder,
// one file per language when localized), how it is kept (loaded for every scene, for listed
// scenes only, preloaded in the background) and the loader that fetches it. It is a scene
// offer that loads the bundle behind the curtain of a transition into a scene that needs it
// and releases it on the way into one that does not.
//
// Its name is always the file name of its address in lower case ("english.locale"), the
// same name the loaded archive carries, so an open bundle is recognised and never loaded
// over its own clips.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/bundles/BundlesSettingsData.h"
#include "audio/bundles/LoadAssetBundle.h"
#include "engine/bundle/BundleManifest.h"
#include "framework/core/ISceneOffer.h"
#include "framework/core/Languages.h"

namespace ORBEX::AssetBundles {

class ManagedBundle : public ManagedBundleSettings,
                      public ISceneOffer,
                      public std::enable_shared_from_this<ManagedBundle> {
 public:
  using BundleHandler = LoadAssetBundle::DoneHandler;

  explicit ManagedBundle(ManagedBundleSettings settings) : ManagedBundleSettings(std::move(settings)) {}
  ~ManagedBundle() override;

  Engine::AssetBundlePtr bundle;
  LoadAssetBundlePtr loader;

  bool isLoaded() const { return bundle != nullptr; }
  const Engine::AssetBundlePtr& loadedBundle() const { return bundle; }
  float progress() const;
  bool isAllowedRestartAfterError() const { return allowRestartAfterErrorAttemts != 0; }
  bool isInfinityAttemptsRestartAfterError() const { return allowRestartAfterErrorAttemts == infinityAttempts; }
  std::string name() const;
  std::string GetURL(Languages::Language language) const;
  // The version key the loader uses, or would use without a manifest.
  Engine::Hash128 GetHash() const;
  bool IsCached() const;
  bool IsCached(Languages::Language language, const Engine::Hash128& hash) const;
  bool IsNeedPrepareLoad() const;
  bool TryLoadAsset(const std::string& assetName, Engine::AudioClipPtr& result) const;
  bool TryLoadAsset(const std::string& assetName, std::shared_ptr<Engine::Sprite>& result) const;

  const LoadAssetBundlePtr& PrepareLoader(const std::string& url);
  LoadAssetBundlePtr GetLoader() { return PrepareLoader(""); }
  int OnComplete(BundleHandler callback);
  int OnNextLoad(BundleHandler callback) { return OnComplete(std::move(callback)); }
  ManagedBundle& AllowRestartAfterError(bool allow);
  ManagedBundle& AllowRestartAfterError(int attempts);
  ManagedBundle& AllowUpdateApp(bool allow);
  ManagedBundle& WaitNetworkReachable(bool wait);
  ManagedBundle& SetTargetLang(Languages::Language language);
  ManagedBundle& SetHash(const Engine::Hash128& hash);
  ManagedBundle& SetHash(const Engine::BundleManifestPtr& manifest);
  int OnEachLoad(BundleHandler callback);
  void Unsubscripted(int token);
  void UnsubscribeNextLoad(int token) { Unsubscripted(token); }

  void LoadForNextScene();
  void LoadAsync();
  void LoadOnZeroScene();
  void AbortLoad();
  void Unload(bool unloadAllLoadedObjects);
  void Dispose();
  void InitDependentLogic();
  std::string ToString() const;
  bool operator==(const ManagedBundle& other) const { return path == other.path; }

  // --- ISceneOffer ---
  bool IsEmpty() override { return dependentAllScenes || dependentScenesArray.empty(); }
  bool IsValid() override { return true; }
  int priority() const override { return 500; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  bool CanBeShown(const std::string&, const std::string&) override { return false; }
  std::set<std::string> ScenesList() override;
  std::string OfferScene() override { return name(); }
  bool type() const override { return false; }

 private:
  bool PrepareLoadAction();
  void OnBundleLoaded(Engine::AssetBundlePtr loaded);
  void InitHash();
  bool NeedsScene(const std::string& scene) const;

  int _ownToken = 0;
  std::vector<std::pair<int, BundleHandler>> _eachLoad;
  int _nextEachToken = 1;
};

using ManagedBundlePtr = std::shared_ptr<ManagedBundle>;

}  // namespace ORBEX::AssetBundles
