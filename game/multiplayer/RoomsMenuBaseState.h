#pragma once
// RoomsMenuBaseState: what every state of the rooms menu reaches: its controller, with the
// controller's view and model.
#include "game/gameplay/IStateDefault.h"
#include "game/multiplayer/RoomSelectionMenuController.h"

namespace Game::Scripts::Menu::RoomsSelection::StateMachine::States {

class RoomsMenuBaseState : public Gameplay::Common::StateMachine::IStateDefault {
 public:
  explicit RoomsMenuBaseState(RoomSelectionMenuController& controller) : _controller(controller) {}

 protected:
  RoomSelectionMenuController& Controller() { return _controller; }
  const RoomSelectionMenuView& View() const { return _controller.View(); }
  RoomSelectionMenuModel& Model() { return _controller.Model(); }

 private:
  RoomSelectionMenuController& _controller;
};

}  // namespace Game::Scripts::Menu::RoomsSelection::StateMachine::States
