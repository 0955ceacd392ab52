/*
 * Creates one object for each of the four menu states and hands them to the base machine through
 * AddState; no state is entered here.
 */
#include "game/multiplayer/RoomsMenuStateMachine.h"

#include "game/multiplayer/ConnectionState.h"
#include "game/multiplayer/DisconectionState.h"
#include "game/multiplayer/RoomCreationState.h"
#include "game/multiplayer/RoomsListState.h"

namespace Game::Scripts::Menu::RoomsSelection::StateMachine {

RoomsMenuStateMachine::RoomsMenuStateMachine(RoomSelectionMenuController& controller,
                                             std::shared_ptr<CustomNet::NetServicesProvider> netServicesProvider,
                                             Infrastructure::RootComposition::ICoroutineRunner& coroutineRunner) {
  // The by-value provider is moved because no other state takes it; a state added below that needs
  // it must get its copy before this line.
  AddState(std::make_shared<States::RoomCreationState>(controller, std::move(netServicesProvider)));
  AddState(std::make_shared<States::RoomsListState>(controller));
  AddState(std::make_shared<States::ConnectionState>(controller, coroutineRunner));
  AddState(std::make_shared<States::DisconectionState>(controller, coroutineRunner));
}

}  // namespace Game::Scripts::Menu::RoomsSelection::StateMachine
