/*
 * Runs the room list while it is the menu's current state. Enter resets the search, shows the
 * cached rooms and subscribes to the widgets, the controller and the rooms service; Exit takes the
 * same subscriptions back. A pressed row stores its room in the model and either joins at once or
 * opens the password window, which supplies the password before the join. A handler added in Enter
 * needs its removal in Exit, or the next Enter would add it a second time.
 */
#include "game/multiplayer/RoomsListState.h"

#include "game/multiplayer/NetExtensions.h"
#include "game/multiplayer/NetServicesProvider.h"
#include "game/multiplayer/RoomPasswordWindow.h"
#include "game/multiplayer/RoomsList.h"
#include "game/multiplayer/RoomsMenuTexts.h"

namespace Game::Scripts::Menu::RoomsSelection::StateMachine::States {

// Covers the case where the state is destroyed without Exit. Only the service's handler is removed
// here, since the service can still call it afterwards.
RoomsListState::~RoomsListState() {
  Controller().NetServices().RemoveOnFailJoinRoom({this, &RoomsListState::JoinFailed});
}

void RoomsListState::Enter() {
  const RoomSelectionMenuView& view = View();
  if (view.RoomsListPanel) view.RoomsListPanel->SetActive(true);
  // The field is emptied before StoreSearch is subscribed, so the model's copy of the text is
  // cleared separately below.
  if (view.SearchField) view.SearchField->SetText("");
  Model().RoomsSearchInput.clear();
  if (view.RoomsList) view.RoomsList->SearchRooms("");

  if (view.SearchField) {
    view.SearchField->OnValueChanged().Add({this, &RoomsListState::StoreSearch});
    view.SearchField->OnSelectText().Add({this, &RoomsListState::StoreSearch});
  }
  if (view.SearchButton) view.SearchButton->OnClick().Add({this, &RoomsListState::Search});
  if (view.BackButton) view.BackButton->OnClick().Add({this, &RoomsListState::Back});
  if (view.PasswordWindow) view.PasswordWindow->OnApply().Add({this, &RoomsListState::JoinWithPassword});
  if (view.RoomsList) view.RoomsList->OnTryJoinRoom().Add({this, &RoomsListState::TryJoinRoom});
  if (view.CreateRoomButton) view.CreateRoomButton->OnClick().Add({this, &RoomsListState::CreateRoom});
  if (view.RandomRoomButton) view.RandomRoomButton->OnClick().Add({this, &RoomsListState::JoinRandomRoom});
  Controller().OnRoomsListUpdate().Add({this, &RoomsListState::Search});
  Controller().NetServices().AddOnFailJoinRoom({this, &RoomsListState::JoinFailed});
}

void RoomsListState::Exit() {
  const RoomSelectionMenuView& view = View();
  if (view.RoomsListPanel) view.RoomsListPanel->SetActive(false);
  if (view.SearchField) {
    view.SearchField->OnValueChanged().RemoveTarget(this);
    view.SearchField->OnSelectText().RemoveTarget(this);
  }
  if (view.SearchButton) view.SearchButton->OnClick().RemoveTarget(this);
  if (view.BackButton) view.BackButton->OnClick().RemoveTarget(this);
  if (view.PasswordWindow) {
    view.PasswordWindow->OnApply().RemoveTarget(this);
    // Leaving with the prompt open would otherwise keep it on screen over the next state.
    view.PasswordWindow->Hide();
  }
  if (view.RoomsList) {
    view.RoomsList->OnTryJoinRoom().RemoveTarget(this);
    view.RoomsList->HideAllRooms();
  }
  if (view.CreateRoomButton) view.CreateRoomButton->OnClick().RemoveTarget(this);
  if (view.RandomRoomButton) view.RandomRoomButton->OnClick().RemoveTarget(this);
  Controller().OnRoomsListUpdate().RemoveTarget(this);
  Controller().NetServices().RemoveOnFailJoinRoom({this, &RoomsListState::JoinFailed});
}

void RoomsListState::TryJoinRoom(const Engine::Net::RoomInfo& room) {
  Model().RoomToJoin = room;
  // Drops the password of an earlier attempt, so that it is not sent along with a different room.
  Model().RoomToJoinPassword.clear();
  // If the scene has no password window, a locked room is tried with an empty password.
  if (CustomNet::Extensions::NetExtensions::IsLocked(room) && View().PasswordWindow) {
    View().PasswordWindow->Show();
    return;
  }
  Controller().JoinRoom();
}

// The window stays open during the attempt, because JoinFailed shows the refusal in it and ignores
// refusals while it is hidden.
void RoomsListState::JoinWithPassword(const std::string& typed) {
  Model().RoomToJoinPassword = typed;
  Controller().JoinRoom();
}

// Only the password window answers here; other refusals are the connection keeper's.
void RoomsListState::JoinFailed(const std::string& message) {
  Extras::RoomPasswordWindow* window = View().PasswordWindow.Get();
  if (!window || !window->IsShown()) return;
  std::string shown = RoomsMenuTexts::PasswordRefusal(message);
  // An empty text means the refusal is not one the prompt can show, so the prompt closes.
  if (shown.empty()) {
    window->Hide();
    return;
  }
  window->ShowRefusal(shown);
}

}  // namespace Game::Scripts::Menu::RoomsSelection::StateMachine::States
