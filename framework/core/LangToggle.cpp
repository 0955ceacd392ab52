/*
 * Ties a UI toggle to one language: Awake sets its starting state and joins the toggle's event,
 * and a switch to on is passed to Languages::SetLanguage.
 */
#include "framework/core/LangToggle.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Toggle.h"

namespace ORBEX::Localization {

const bool LangToggle::registered =
    Engine::TypeBuilder<LangToggle>("LangToggle").Field("lang", &LangToggle::lang).Done();

void LangToggle::Awake() {
  if (!Languages::IsAvailable(lang)) {
    GetGameObject()->SetActive(false);
    return;
  }
  auto* toggle = GetComponent<Engine::UI::Toggle>();
  if (!toggle) return;
  // Done before the handler is added, so showing the current language does not choose it a second
  // time.
  if (lang == Languages::GetLanguage()) toggle->SetIsOn(true);
  toggle->OnValueChanged().Add({this, &LangToggle::OnValueChanged});
}

void LangToggle::OnDestroy() {
  if (auto* toggle = GetComponent<Engine::UI::Toggle>())
    toggle->OnValueChanged().Remove({this, &LangToggle::OnValueChanged});
}

void LangToggle::OnValueChanged(bool enabled) {
  if (enabled) Languages::SetLanguage(lang);
}

}  // namespace ORBEX::Localization
