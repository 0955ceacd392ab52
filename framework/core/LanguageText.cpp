/*
 * Keeps a label filled from a fixed alias: enabling looks the text up and joins the language
 * event, and disabling leaves the event.
 */
#include "framework/core/LanguageText.h"

#include "engine/scene/EnumNames.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "framework/core/LocalizationManager.h"

namespace ORBEX::Localization {

const bool LanguageText::registered =
    Engine::EnumNames<LanguageText::AliasNames>::Register({{AliasNames::play_btn, "play_btn"}}) &&
    Engine::TypeBuilder<LanguageText>("LanguageText").Field("alias", &LanguageText::alias).Done();

void LanguageText::OnEnable() {
  // Fills the label without waiting for an event, which also catches up on changes missed while
  // disabled. Refresh does not read its argument, so None serves.
  Refresh(Languages::Language::None);
  LocalizationManager::OnLanguageLoaded().Add({this, &LanguageText::Refresh});
}

void LanguageText::OnDisable() { LocalizationManager::OnLanguageLoaded().Remove({this, &LanguageText::Refresh}); }

void LanguageText::Refresh(Languages::Language) {
  if (auto* label = GetComponent<Engine::UI::Text>())
    label->SetText(LocalizationManager::GetString(Engine::EnumNames<AliasNames>::Name(alias)));
}

}  // namespace ORBEX::Localization
