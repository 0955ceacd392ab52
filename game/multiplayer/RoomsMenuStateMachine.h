/*
 * Declares a final machine whose own code is just a constructor; holding and switching states is
 * left to the base DefaultStateMachine.
 */
#pragma once
// RoomsMenuStateMachine: the rooms menu's four states, made once with their controller.
#include <memory>

#include "framework/game/ICoroutineRunner.h"
#include "game/gameplay/DefaultStateMachine.h"

namespace Game::Scripts::CustomNet {
// A forward declaration is enough for a shared_ptr parameter, so includers don't pull in the
// provider's header.
class NetServicesProvider;
}

namespace Game::Scripts::Menu::RoomsSelection {
class RoomSelectionMenuController;
}

namespace Game::Scripts::Menu::RoomsSelection::StateMachine {

class RoomsMenuStateMachine final : public Gameplay::Common::StateMachine::DefaultStateMachine {
 public:
  RoomsMenuStateMachine(RoomSelectionMenuController& controller,
                        std::shared_ptr<CustomNet::NetServicesProvider> netServicesProvider,
                        Infrastructure::RootComposition::ICoroutineRunner& coroutineRunner);
};

}  // namespace Game::Scripts::Menu::RoomsSelection::StateMachine
