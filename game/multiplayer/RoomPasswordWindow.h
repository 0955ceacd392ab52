#pragma once
// RoomPasswordWindow: asks for the password of a locked room. The window never knows the
// password: the room server checks the typed text when the join arrives, so Apply hands the
// text on (OnApply) and the window stays open, its apply button waiting, until the menu shows
// the server's refusal (ShowRefusal) or the room is joined.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Game::Scripts::Menu::RoomsSelection::Extras {

class RoomPasswordWindow : public Engine::Behaviour {
 public:
  void Show();
  void Hide();
  bool IsShown() const;
  void Apply();
  // The server refused the typed password: the message shows and the player may try again.
  void ShowRefusal(const std::string& message);
  Engine::Event<const std::string&>& OnApply() { return _onApply; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::GameObject> panel;
  Engine::Ref<Engine::UI::Button> applyButton;
  Engine::Ref<Engine::UI::Button> closeButton;
  Engine::Ref<Engine::UI::InputField> passwordField;
  Engine::Ref<Engine::UI::Text> wrongPasswordMessage;
  Engine::Event<const std::string&> _onApply;
};

}  // namespace Game::Scripts::Menu::RoomsSelection::Extras
