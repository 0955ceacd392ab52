/*
 * Keeps a label filled from the text table by key, with a default for a missing key; the label
 * follows the language event between OnEnable and OnDisable.
 */
#include "framework/core/LanguageTextKey.h"

#include "engine/scene/TypeRegistry.h"
#include "framework/core/LocalizationManager.h"

namespace ORBEX::Localization {

const bool LanguageTextKey::registered = Engine::TypeBuilder<LanguageTextKey>("LanguageTextKey")
                                             .Field("text_key", &LanguageTextKey::text_key)
                                             .Field("defaultValue", &LanguageTextKey::defaultValue)
                                             .Done();

void LanguageTextKey::OnEnable() {
  Refresh(Languages::Language::None);
  LocalizationManager::OnLanguageLoaded().Add({this, &LanguageTextKey::Refresh});
}

void LanguageTextKey::OnDisable() { LocalizationManager::OnLanguageLoaded().Remove({this, &LanguageTextKey::Refresh}); }

void LanguageTextKey::Refresh(Languages::Language) {
  auto* label = GetComponent<Engine::UI::Text>();
  if (!label) return;
  // Has to come before SetText, while the label still holds its authored text. Once filled, the
  // default is kept, so a translation shown later does not replace it.
  if (defaultValue.empty()) defaultValue = label->GetText();
  label->SetText(LocalizationManager::GetString(text_key, defaultValue));
}

}  // namespace ORBEX::Localization
