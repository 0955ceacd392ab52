/*
 * Keeps the sound tables for the chosen language and for language-independent clips filled from
 * their bundles. The manifest's arrival starts both loads; a bundle that arrives is decoded frame
 * by frame and ends in BufferClips, which replaces one table. Two fields steer the language side:
 * target_lang is what was last asked for, loaded_lang what is in use, and the language is ready
 * when they agree. Callbacks hold the storage weakly and do nothing once it is gone.
 */
#include "audio/bundles/LocalizationBundles.h"

#include "audio/bundles/BundlesManager.h"
#include "audio/bundles/MainManifest.h"
#include "engine/core/Application.h"
#include "framework/core/LoadableObject.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/ORBEXSettings.h"

namespace ORBEX::AssetBundles {
namespace {

using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

}  // namespace

// Decodes a bundle's clips one per frame, as a loadable that a transition waits for; the
// result goes to the storage tagged with the language the read was started for.
class LocalizationBundles::LoadAudioAsync {
 public:
  static void Load(const std::shared_ptr<LocalizationBundles>& handler, bool localized,
                   const Engine::AssetBundlePtr& bundle) {
    // Remembered now because target_lang may change during the frames of decoding; BufferClips
    // compares the two at the end. Non-localized clips carry None and skip that check.
    const Language readFor = localized ? handler->target_lang : Language::None;
    std::vector<std::string> names;
    for (const auto& entry : bundle->Entries())
      if (entry.kind == Engine::AssetKind::AudioClip) names.push_back(entry.name);
    auto clips = std::make_shared<std::vector<Engine::AudioClipPtr>>();
    std::weak_ptr<LocalizationBundles> weak = handler;
    std::size_t next = 0;
    ++handler->_readsInFlight;
    // Each step decodes one clip, and one more step delivers them: 3 names take 4 calls, the last
    // returning false. A clip that fails to decode uses up its step and is left out. The lambda
    // holds its own reference to the bundle but only a weak one to the storage, so dropping the
    // storage ends the read at its next step.
    auto read = std::make_shared<FunctionEnumerator>([=](YieldValue&) mutable {
      auto self = weak.lock();
      if (!self) return false;
      if (next < names.size()) {
        Engine::AudioClipPtr clip;
        if (bundle->TryLoadAudioClip(names[next++], clip)) clips->push_back(std::move(clip));
        return true;
      }
      // Taken off the count before BufferClips, so whatever that triggers no longer sees this read
      // as running.
      --self->_readsInFlight;
      self->BufferClips(localized, readFor, *clips);
      return false;
    });
    auto loadable = std::make_shared<LoadableObject::LoadableEnumerator>(read, "Clips of " + bundle->Name());
    loadable->LoadAsync();
    loadable->LoadForNextScene();
  }
};

std::shared_ptr<LocalizationBundles> LocalizationBundles::Create() {
  std::shared_ptr<LocalizationBundles> storage(new LocalizationBundles());
  std::weak_ptr<LocalizationBundles> weak = storage;
  // Asked for only once a shared_ptr owns the storage, because InitMainManifest relies on
  // weak_from_this.
  MainManifest::GetManifest(
      [weak](Engine::BundleManifestPtr manifest) {
        if (auto self = weak.lock()) self->InitMainManifest(manifest);
      },
      false);
  return storage;
}

void LocalizationBundles::InitMainManifest(const Engine::BundleManifestPtr& manifest) {
  const auto* settings = BundlesManager::settings();
  if (auto nonLanguage = BundlesManager::GetBundle(BundlesManager::nonLocalizedBundle)) {
    std::weak_ptr<LocalizationBundles> weak = weak_from_this();
    nonLanguage->OnEachLoad([weak](Engine::AssetBundlePtr bundle) {
      if (auto self = weak.lock()) self->InitNonLanguage(bundle);
    });
    nonLanguage->WaitNetworkReachable(settings && settings->wait_network_for_sounds);
    nonLanguage->LoadOnZeroScene();
  }
  // Must precede InitLanguage, which asks whether the required language is available.
  MainManifest::UpdateAvailableLanguagesList(manifest);
  InitLanguage(Languages::GetOverrideLanguage(Languages::DetectLanguage(false)));
}

// Switches the target language and starts its load if needed. Availability is judged only with a
// loaded manifest: if German is missing, a loaded Russian stays the target, and with nothing
// loaded the main language is tried instead.
void LocalizationBundles::InitLanguage(Language required) {
  if (required == target_lang) return;
  const auto bundle = BundlesManager::GetBundle(BundlesManager::localizedBundle);
  if (!bundle) return;
  if (target_lang != Language::None) bundle->AbortLoad();
  const Language main = Languages::GetMainLanguage();
  if (MainManifest::GetState() == MainManifest::State::Loaded && !Languages::IsAvailable(required)) {
    if (loaded_lang != Language::None) {
      target_lang = loaded_lang;
      OnTargetChanged.Invoke(loaded_lang);
      return;
    }
    if (required == main) {
      ORBEXDebugExtensions::Error(ORBEXDebug::Localization, "Initialization language are skipped because " +
                                                                Languages::Name(required) + " bundles not found.");
      return;
    }
    required = main;
  }
  // Set before the load starts, since the clip read takes its language tag from here. Returning to
  // the language already loaded stops after the event: with Russian loaded and English under way,
  // asking for Russian aborts English and fetches nothing.
  target_lang = required;
  OnTargetChanged.Invoke(required);
  if (required == loaded_lang) return;
  // Without a loaded manifest, a language other than the main one is only a guess, so its failure
  // brings neither a restart nor the update dialog.
  const bool allow = MainManifest::GetState() == MainManifest::State::Loaded || main == target_lang;
  const auto* settings = BundlesManager::settings();
  bundle->PrepareLoader(bundle->GetURL(target_lang));
  std::weak_ptr<LocalizationBundles> weak = weak_from_this();
  bundle->OnNextLoad([weak](Engine::AssetBundlePtr loaded) {
    if (auto self = weak.lock()) self->InitLanguage(loaded);
  });
  bundle->AllowRestartAfterError(allow)
      .AllowUpdateApp(allow)
      .WaitNetworkReachable(settings && settings->wait_network_for_sounds)
      .LoadOnZeroScene();
}

// Answers with the target, which may still be loading; IsLanguageReady tells whether its sounds
// are in place.
Languages::Language LocalizationBundles::GetLoadedLang() {
  return target_lang != Language::None ? target_lang : Languages::DetectLanguage(true);
}

// The None check matters at the start and after a reset, when both fields can be None and so
// equal.
bool LocalizationBundles::IsLanguageReady() { return target_lang == loaded_lang && loaded_lang != Language::None; }

void LocalizationBundles::InitLanguage(const Engine::AssetBundlePtr& bundle) {
  if (bundle) {
    LoadAudioAsync::Load(shared_from_this(), true, bundle);
    return;
  }
  const auto* settings = BundlesManager::settings();
  if (settings && settings->debug_mode)
    ORBEXDebugExtensions::Warning(ORBEXDebug::Localization, "InitLanguage failure - AssetBundle is null!");
  // With a language already loaded, a failed switch leaves its sounds in the table and tries no
  // fallback.
  if (loaded_lang != Language::None) return;
  const Language main = Languages::GetMainLanguage();
  // The main language is the last resort; ending here keeps the fallback from going round in
  // circles.
  if (target_lang == main) {
    SetReadyLanguage(main, false);
    return;
  }
  // With None as target, the call below skips AbortLoad, which would otherwise hit the bundle
  // whose failure is being handled. If Russian fails and English is main, the target goes Russian,
  // None, English.
  target_lang = Language::None;
  InitLanguage(main);
}

void LocalizationBundles::InitNonLanguage(const Engine::AssetBundlePtr& bundle) {
  if (!bundle) {
    ORBEXDebugExtensions::Error(ORBEXDebug::Localization, "InitNonLanguage failure - AssetBundle is null!");
    return;
  }
  LoadAudioAsync::Load(shared_from_this(), false, bundle);
}

void LocalizationBundles::BufferClips(bool localized, Language readFor,
                                      const std::vector<Engine::AudioClipPtr>& clips) {
  // A read overtaken by a language switch must not overwrite the table: clips tagged Russian are
  // dropped once the target is English.
  if (localized && readFor != target_lang) {
    ORBEXDebugExtensions::Log(ORBEXDebug::Localization, "Clips read for " + Languages::Name(readFor) +
                                                            " dropped: the language is now " +
                                                            Languages::Name(target_lang));
    return;
  }
  auto& table = localized ? language_sounds : nonlanguage_sounds;
  // The old table is cleared only when there are clips to replace it; an empty localized bundle
  // logs an error and still reaches SetReadyLanguage.
  if (!clips.empty()) {
    table.clear();
    for (const auto& clip : clips) AddSound(clip, table);
  } else {
    ORBEXDebugExtensions::Error(ORBEXDebug::Localization, std::string(localized ? "Localized" : "Non-Localized") +
                                                              " AssetBundle have no AudioClips");
  }
  if (localized) SetReadyLanguage(target_lang, true);
}

// The table lets go of its clips before the bundle is unloaded along with its assets. target_lang
// stays, so GetLoadedLang keeps its answer while IsLanguageReady turns false.
void LocalizationBundles::LanguageBundleFreeMemory() {
  language_sounds.clear();
  if (auto bundle = BundlesManager::GetBundle(BundlesManager::localizedBundle)) bundle->Unload(true);
  loaded_lang = Language::None;
}

std::string LocalizationBundles::GetLangBundlePath(Language language) {
  const auto bundle = BundlesManager::GetBundle(BundlesManager::localizedBundle);
  if (language == Language::None || !bundle) return {};
  return bundle->path.Path(language);
}

}  // namespace ORBEX::AssetBundles
