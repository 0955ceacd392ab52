/*
 * Fills the storage's two clip tables from the engine's resources. The constructor reads the
 * language-independent clips once; a language request goes through the loaded-language and
 * availability tests before InitLanguageSounds replaces the other table. Both outcomes end in the
 * inherited SetReadyLanguage, which records the language and announces it.
 */
#include "framework/core/LocalizationResources.h"

#include "engine/scene/Resources.h"
#include "framework/core/ORBEXDebug.h"

namespace ORBEX::Localization {

using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

LocalizationResources::LocalizationResources() {
  for (const auto& clip : Engine::Resources::LoadAll<Engine::AudioClip>(nonlanguage_path))
    AddSound(clip, nonlanguage_sounds);
}

void LocalizationResources::InitLanguage() { InitLanguage(Languages::DetectLanguage(true)); }

void LocalizationResources::InitLanguage(Languages::Language required_lang) {
  if (required_lang == loaded_lang) return;
  if (Languages::IsAvailable(required_lang)) {
    InitLanguageSounds(required_lang);
    return;
  }
  // Before a first language is ready, loaded_lang is None here, and SetReadyLanguage then returns
  // without an announcement.
  ORBEXDebugExtensions::Error(ORBEXDebug::Localization,
                              "Language are not available for project " + Languages::Name(required_lang));
  SetReadyLanguage(loaded_lang, false);
}

void LocalizationResources::InitLanguageSounds(Languages::Language required_lang) {
  // AddSound keeps the clip already stored under a name, so leftovers of the previous language
  // would win over the new ones.
  language_sounds.clear();
  const std::string name = Languages::Name(required_lang);
  const auto clips = Engine::Resources::LoadAll<Engine::AudioClip>(std::string(multilanguage_path) + name + "/");
  ORBEXDebugExtensions::Log(ORBEXDebug::Localization, "Initialization resources for " + name);
  for (const auto& clip : clips) AddSound(clip, language_sounds);
  SetReadyLanguage(required_lang, true);
}

}  // namespace ORBEX::Localization
