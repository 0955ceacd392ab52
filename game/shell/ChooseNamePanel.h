#pragma once
// ChooseNamePanel: the player-name prompt. A window of the level flow, made by
// the window factory from "Prefabs/UI/ChooseNamePanel".
//
// The button sends the input field's text (Click) and can be pressed only while the text holds
// more than blanks; a submit from the field (OnSubmit) sends the text as it is. Whoever opened
// the window listens to OnEnteredName and decides what to keep.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/shell/BaseWindow.h"

namespace Game::Scripts::UI {

class ChooseNamePanel : public Infrastructure::BaseWindow {
 public:
  void Click();
  void OnSubmit(const std::string& text) { _onEnteredName.Invoke(text); }
  void OnValueChanged(const std::string& text);
  Engine::Event<const std::string&>& OnEnteredName() { return _onEnteredName; }
  Engine::UI::InputField* InputField() const { return inputField.Get(); }
  Engine::UI::Button* OkButton() const { return button.Get(); }

  static const bool registered;

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::UI::Button> button;
  Engine::Ref<Engine::UI::InputField> inputField;
  Engine::Event<const std::string&> _onEnteredName;
};

}  // namespace Game::Scripts::UI
