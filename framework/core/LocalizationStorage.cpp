/*
 * Keeps the clip tables, answers lookups in them and carries out the last step of a language
 * change. A loader adds clips through AddSound and then calls SetReadyLanguage, which sets
 * loaded_lang, starts the text table and raises the event. Storing and looking up both go through
 * Lower, so the case of a clip name never matters.
 */
#include "framework/core/LocalizationStorage.h"

#include <cctype>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "framework/core/LocalizationManager.h"
#include "framework/core/ORBEXDebug.h"

namespace ORBEX::Localization {
namespace {

struct LanguageLoadedEvent final : Engine::RuntimeSystem {
  Languages::LanguageEvent event;
};

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes above 127 give where char is signed.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A miss leaves result as the caller passed it.
bool Find(const LocalizationStorage::ClipTable& table, const std::string& name,
          std::shared_ptr<Engine::AudioClip>& result) {
  const auto found = table.find(Lower(name));
  if (found == table.end()) return false;
  result = found->second;
  return true;
}

}  // namespace

Languages::LanguageEvent& LocalizationStorage::OnLanguageLoaded() {
  return Engine::Runtime::Current().GetSystem<LanguageLoadedEvent>().event;
}

Languages::Language LocalizationStorage::GetLoadedLang() {
  return loaded_lang != Languages::Language::None ? loaded_lang : Languages::DetectLanguage(false);
}

bool LocalizationStorage::IsLanguageReady() { return loaded_lang != Languages::Language::None; }

bool LocalizationStorage::TryGetSoundLang(const std::string& name, std::shared_ptr<Engine::AudioClip>& result) {
  return Find(language_sounds, name, result);
}

bool LocalizationStorage::TryGetSoundNonLang(const std::string& name, std::shared_ptr<Engine::AudioClip>& result) {
  // A true answer can therefore come with a null clip, so callers must test the pointer too.
  if (nonlanguage_sounds.empty()) {
    result.reset();
    return true;
  }
  return Find(nonlanguage_sounds, name, result);
}

void LocalizationStorage::AddSound(const std::shared_ptr<Engine::AudioClip>& clip, ClipTable& list) {
  const std::string& name = clip->Name();
  // Names that differ only in case collide: after "Click", a clip "click" is not inserted.
  if (!list.try_emplace(Lower(name), clip).second)
    Utility::ORBEXDebugExtensions::Exception(Utility::ORBEXDebug::Localization, "",
                                             std::invalid_argument("Can't add sound [" + name + "]"));
}

void LocalizationStorage::SetReadyLanguage(Languages::Language lang, bool save) {
  // Set before the event, so a handler that asks for loaded_lang already sees the new language.
  loaded_lang = lang;
  if (lang == Languages::Language::None) return;
  LocalizationManager::InitLanguageText(lang);
  if (save) Languages::SaveSetting(lang);
  OnLanguageLoaded().Invoke(lang);
}

}  // namespace ORBEX::Localization
