#pragma once
// LocalizationBundles: the localized sound storage fed from the bundle store: the language
// table from managed bundle 0 (one file per language), the language-independent table from
// managed bundle 1. A language request sets the target at once and the loaded language when
// its clips are in; a language whose bundle is missing falls back to the main language.
//
// Clips are read from a bundle over several frames, so a read can be overtaken by a newer
// language request. Each read carries the language it was started for, and a read for a
// language that is no longer the target is dropped: it never fills the table nor declares
// the newer language ready with the older clips.
#include <memory>
#include <string>
#include <vector>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleManifest.h"
#include "framework/core/LocalizationStorage.h"

namespace ORBEX::AssetBundles {

class LocalizationBundles : public Localization::LocalizationStorage,
                            public std::enable_shared_from_this<LocalizationBundles> {
 public:
  using Language = Languages::Language;
  class LoadAudioAsync;

  // Makes the tables, then asks for the main manifest, which starts the bundle loads.
  static std::shared_ptr<LocalizationBundles> Create();

  void InitLanguage() override {}
  void InitLanguage(Language required) override;
  Language GetLoadedLang() override;
  bool IsLanguageReady() override;

  void InitMainManifest(const Engine::BundleManifestPtr& manifest);
  void InitLanguage(const Engine::AssetBundlePtr& bundle);
  void InitNonLanguage(const Engine::AssetBundlePtr& bundle);
  void LanguageBundleFreeMemory();
  static std::string GetLangBundlePath(Language language);

  Languages::LanguageEvent OnTargetChanged;
  Language target_lang = Language::None;
  // The clip reads in flight, for tests and the loading curtain.
  int readsInFlight() const { return _readsInFlight; }

 private:
  friend class LoadAudioAsync;
  LocalizationBundles() = default;
  void BufferClips(bool localized, Language readFor, const std::vector<Engine::AudioClipPtr>& clips);
  int _readsInFlight = 0;
};

}  // namespace ORBEX::AssetBundles
