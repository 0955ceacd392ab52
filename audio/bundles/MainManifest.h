#pragma once
// MainManifest: the main manifest of the bundle build, fetched once per run and handed to
// every caller. A counter in the preferences, moved on a schedule (update_manifest_delay days)
// or on request, is folded into the manifest's cache key, so a moved counter means a fresh
// download. With the manifest logic off (the default) or the store off, every caller gets
// null at once and no preference is read or written.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/bundle/BundleManifest.h"
#include "framework/core/Languages.h"
#include "framework/core/LoadableObject.h"

namespace ORBEX::AssetBundles {

class MainManifest {
 public:
  enum class State : std::uint8_t { Empty = 0, Unloaded = 1, Loaded = 2, NotFound = 3 };
  using Handler = std::function<void(Engine::BundleManifestPtr)>;
  static constexpr const char* timeCheckManifestPref = "MainManifestLastTime";
  static constexpr const char* lastManifestCachePref = "MainManifestCacheVersion";
  static constexpr int cacheVersions = 15;

  // The loader in flight, or null when the result was delivered at once. Throws
  // std::invalid_argument naming "resul_call" for an empty handler.
  static LoadableObjectPtr GetManifest(Handler result_call, bool force_up_version);
  static State GetState();
  static bool IsEnabledManifestLogic();
  static void Unload();
  static Engine::BundleManifestPtr instance();
  static void BufferManifest(Engine::BundleManifestPtr manifest);
  // Replaces the project's available languages with the manifest's, with CheckLanguages.
  static void UpdateAvailableLanguagesList(Engine::BundleManifestPtr manifest);
  // The locally stored languages, then every language that has a bundle in the manifest.
  static std::optional<std::vector<Languages::Language>> GetAvailableInManifes(
      const Engine::BundleManifestPtr& manifest, std::vector<std::string>* not_localized_result);
};

}  // namespace ORBEX::AssetBundles
