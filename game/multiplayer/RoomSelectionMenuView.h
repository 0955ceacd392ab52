/*
 * Gathers the handles through which the rooms menu's controller and its states reach the widgets.
 * The controller takes the struct by value and hands it out by const reference, so the handles
 * stay fixed while the widgets behind them change.
 */
#pragma once
// RoomSelectionMenuView: the rooms menu's widgets, as the scene's constructor component holds
// them. A widget the scene lacks reads as empty; users check.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Game::Scripts::Menu::RoomsSelection::Extras {
class ArrowsField;
class RoomPasswordWindow;
class RoomsList;
}  // namespace Game::Scripts::Menu::RoomsSelection::Extras

namespace Game::Scripts::Menu::RoomsSelection {

struct RoomSelectionMenuView {
  Engine::Ref<Engine::GameObject> MenuHolder;

  Engine::Ref<Engine::GameObject> RoomsListPanel;
  Engine::Ref<Engine::UI::InputField> SearchField;
  Engine::Ref<Engine::UI::Button> RandomRoomButton;
  Engine::Ref<Engine::UI::Button> CreateRoomButton;
  Engine::Ref<Engine::UI::Button> SearchButton;
  Engine::Ref<Engine::UI::Button> BackButton;
  // Held by shared_ptr, so copies of the view share one list with its cached rooms and its row
  // pool.
  std::shared_ptr<Extras::RoomsList> RoomsList;
  Engine::Ref<Extras::RoomPasswordWindow> PasswordWindow;

  Engine::Ref<Engine::GameObject> CreationPanel;
  Engine::Ref<Engine::UI::InputField> RoomNameField;
  Engine::Ref<Engine::UI::InputField> PasswordField;
  Engine::Ref<Extras::ArrowsField> PlayersLimit;
  Engine::Ref<Engine::UI::Button> CreateButton;
  Engine::Ref<Engine::UI::Button> CancelButton;
  Engine::Ref<Engine::UI::Toggle> PrivateToggle;
  Engine::Ref<Engine::UI::Text> WrongNameLabel;
  Engine::Ref<Engine::UI::Text> WrongPasswordLabel;

  // Covers the menu while it connects or disconnects. It can block presses as well as hide what
  // lies beneath, so a click has to wait until it has faded out.
  Engine::Ref<Engine::UI::CanvasGroup> ConnectionFade;
  Engine::Ref<Engine::UI::Text> ConnectionMessage;
};

}  // namespace Game::Scripts::Menu::RoomsSelection
