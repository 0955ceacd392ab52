#include "framework/core/LocalizationManager.h"

#include <optional>

#include "engine/core/Runtime.h"
#include "framework/core/ORBEXSettings.h"

namespace ORBEX::Localization {
namespace {
struct LanguageState final : Engine::RuntimeSystem {
  std::optional<Languages::Language> current;
};
LanguageState& State() { return Engine::Runtime::Current().GetSystem<LanguageState>(); }
}  // namespace

Languages::Language LocalizationManager::CurrentLanguage() {
  LanguageState& state = State();
  if (!state.current) state.current = ORBEXSettings::settings().audio_standard_lang;
  return *state.current;
}
void LocalizationManager::SetCurrentLanguage(Languages::Language language) { State().current = language; }

std::string LocalizationManager::GetString(const std::string&, const std::string& defaultValue) { return defaultValue; }
Languages::Language LocalizationManager::GetLanguage() { return CurrentLanguage(); }

}  // namespace ORBEX::Localization
