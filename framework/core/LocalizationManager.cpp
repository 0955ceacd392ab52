/*
 * Answers calls for localized strings from a text table, and calls for sounds and the current
 * language from a storage. Both are kept in a system of the current runtime, not in static
 * variables, so each runtime has its own pair. The two are installed separately: Initialize sets
 * the storage, while InitLanguageText starts a loader whose callback, ResultLoadTextHandler, puts
 * the table in place. Either may therefore be absent when a call comes in, and each call checks
 * for the one it needs.
 */
#include "framework/core/LocalizationManager.h"

#include "engine/core/Runtime.h"
#include "framework/core/LoadableLangText.h"
#include "framework/core/LocalizationStorage.h"
#include "framework/core/LocalizationText.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/ORBEXSettings.h"

namespace ORBEX {
namespace {

using Localization::LocalizationStorage;
using Localization::LocalizationText;
using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

struct LocalizationState final : Engine::RuntimeSystem {
  std::shared_ptr<LocalizationStorage> storage;
  std::shared_ptr<LocalizationText> text;
};
LocalizationState& State() { return Engine::Runtime::Current().GetSystem<LocalizationState>(); }

void LogError(const std::string& message) { ORBEXDebugExtensions::Error(ORBEXDebug::Localization, message); }

}  // namespace

void LocalizationManager::Initialize(std::shared_ptr<LocalizationStorage> storage_handler, Languages::Language target) {
  // Stored before InitLanguage runs, so code reached from there already finds the new storage
  // through storage(). A null handler is stored too and puts the manager back in its early state.
  State().storage = storage_handler;
  if (!storage_handler) return;
  if (target != Languages::Language::None) storage_handler->InitLanguage(target);
  else storage_handler->InitLanguage();
}

void LocalizationManager::SetLanguage(Languages::Language lang) {
  if (const auto current = storage()) current->InitLanguage(lang);
  else LogError("You try to set the language " + Languages::Name(lang) + " early. " + earlyTryMessage);
}

Languages::Language LocalizationManager::GetLanguage() {
  const auto current = storage();
  return current ? current->GetLoadedLang() : Languages::DetectLanguage(false);
}

std::string LocalizationManager::GetString(const std::string& key, const std::string& defValue) {
  if (const auto table = localization_text()) return (*table)(key, defValue);
  // With text tables switched off a missing table is normal and stays silent; with another format
  // it means the call came too early. The caller gets defValue in both cases.
  if (ORBEXSettings::settings().locale_text_format != TextFormat::none)
    LogError("You try to get the string [" + key + "] early. " + earlyTryMessage);
  return defValue;
}

std::shared_ptr<Engine::AudioClip> LocalizationManager::GetSound(const std::string& name) {
  const auto current = storage();
  if (!current) {
    LogError("You try to get the AudioClip [" + name + "] early. " + earlyTryMessage);
    return nullptr;
  }
  std::shared_ptr<Engine::AudioClip> clip;
  // The language's own clip hides a language-independent one of the same name. A lookup may also
  // report success with a null clip, so callers have to check the result even when nothing was
  // logged.
  if (current->TryGetSoundLang(name, clip) || current->TryGetSoundNonLang(name, clip)) return clip;
  LogError("Sound [" + name + "] not found!");
  return nullptr;
}

void LocalizationManager::AddSound(const std::shared_ptr<Engine::AudioClip>& clip, bool multilanguage) {
  // Checked before the storage, because the early message below reads the clip's name.
  if (!clip) {
    LogError("You try to add the NULL AudioClip");
    return;
  }
  const auto current = storage();
  if (!current) {
    LogError("You try to add the AudioClip [" + clip->Name() + "] early. " + earlyTryMessage);
    return;
  }
  current->AddSound(clip, multilanguage ? current->language_sounds : current->nonlanguage_sounds);
}

void LocalizationManager::InitLanguageText(Languages::Language lang) {
  const ORBEXSettingsData& settings = ORBEXSettings::settings();
  if (settings.locale_text_format == TextFormat::none) return;
  // Compares with the table in place, not with one still being loaded. After a fallback that table
  // carries the main language, so asking again for the language that failed starts another load.
  if (const auto table = localization_text(); table && table->loaded_lang() == lang) return;
  std::make_shared<Localization::LoadableLangText>(settings.localized_text_path, settings.locale_text_format,
                                                   &LocalizationManager::ResultLoadTextHandler, lang)
      ->LoadOnZeroScene();
}

void LocalizationManager::ResultLoadTextHandler(std::shared_ptr<LocalizationText> result, bool successfully,
                                                Languages::Language lang) {
  // Success without a table counts as failure. The language is set before the table is installed,
  // since InitLanguageText relies on it to recognise a loaded table.
  if (successfully && result) {
    result->set_loaded_lang(lang);
    State().text = std::move(result);
    return;
  }
  // The comparison ends the chain: a failed language leads to one try of the main one, and if that
  // fails too only the warning is left. When the main table is already in place, InitLanguageText
  // returns at once.
  if (lang != Languages::GetMainLanguage()) InitLanguageText(Languages::GetMainLanguage());
  ORBEXDebugExtensions::Warning(ORBEXDebug::Localization, "Text file for " + Languages::Name(lang) + " not found !");
}

std::string LocalizationManager::FileExtension(TextFormat format) {
  switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot: return ".json";
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot: return ".xml";
    default: return "";
  }
}

Languages::LanguageEvent& LocalizationManager::OnLanguageLoaded() { return LocalizationStorage::OnLanguageLoaded(); }

std::shared_ptr<LocalizationText> LocalizationManager::localization_text() { return State().text; }
std::shared_ptr<LocalizationStorage> LocalizationManager::storage() { return State().storage; }
Languages::Language LocalizationManager::loaded_text_lang() {
  const auto table = localization_text();
  return table ? table->loaded_lang() : Languages::Language::None;
}

}  // namespace ORBEX
