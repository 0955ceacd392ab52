/*
 * Wires the name prompt's button and input field together in Awake. Each text change decides
 * whether the button can be pressed, and a press raises the entered-name event with the field's
 * current text.
 */
#include "game/shell/ChooseNamePanel.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::UI {

const bool ChooseNamePanel::registered = Engine::TypeBuilder<ChooseNamePanel>("ChooseNamePanel")
                                             .Base<Infrastructure::BaseWindow>()
                                             .Field("button", &ChooseNamePanel::button)
                                             .Field("inputField", &ChooseNamePanel::inputField)
                                             .Method("OnSubmit", &ChooseNamePanel::OnSubmit)
                                             .Done();

void ChooseNamePanel::Awake() {
  BaseWindow::Awake();
  if (button) {
    button->OnClick().Add({this, &ChooseNamePanel::Click});
    // No text change has been handled yet, so the starting state has to be set here.
    button->SetInteractable(false);
  }
  if (inputField) inputField->OnValueChanged().Add({this, &ChooseNamePanel::OnValueChanged});
}

void ChooseNamePanel::OnValueChanged(const std::string& text) {
  // One character other than white space is enough, so "7" passes too; empty text gives false. The
  // cast matters because isspace is undefined for negative char values.
  const bool hasLetters = std::any_of(text.begin(), text.end(),
                                      [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
  if (button) button->SetInteractable(hasLetters);
}

void ChooseNamePanel::Click() {
  if (inputField) _onEnteredName.Invoke(inputField->GetText());
}

}  // namespace Game::Scripts::UI
