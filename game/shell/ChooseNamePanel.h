#pragma once
// ChooseNamePanel: the player-name prompt. A window of the level flow, made by
// the window factory from "Prefabs/UI/ChooseNamePanel".
//
// Its button (bound to Click on the template) sends the input field's text; a submit from the
// field (OnSubmit) sends the text as it is. Whoever opened the window listens to OnEnteredName.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "game/shell/BaseWindow.h"

namespace Game::Scripts::UI {

class ChooseNamePanel : public Infrastructure::BaseWindow {
 public:
  void Click();
  void OnSubmit(const std::string& text) { _onEnteredName.Invoke(text); }
  Engine::Event<const std::string&>& OnEnteredName() { return _onEnteredName; }
  Engine::UI::InputField* InputField() const { return inputField.Get(); }

  static const bool registered;

 private:
  Engine::Ref<Engine::UI::InputField> inputField;
  Engine::Event<const std::string&> _onEnteredName;
};

}  // namespace Game::Scripts::UI
