/*
 * Joins the rooms menu's states, model and view to the rooms service. Open enters the connection
 * state, OpenComplete shows the menu and its list, and Close leaves through disconnection when a
 * connection exists. Requests take their values from the shared model, while list changes come
 * back from the service, refresh the view and are then announced. The list subscription lasts from
 * Enable to Disable, and one tween handle serves both directions of the connection fade.
 */
#include "game/multiplayer/RoomSelectionMenuController.h"

#include "engine/core/Log.h"
#include "engine/net/NetworkClient.h"
#include "engine/tween/Tweens.h"
#include "framework/core/AnalyticsManager.h"
#include "game/gameplay/IChooseNameService.h"
#include "game/multiplayer/ConnectionState.h"
#include "game/multiplayer/DisconectionState.h"
#include "game/multiplayer/NetServicesProvider.h"
#include "game/multiplayer/RoomCreationState.h"
#include "game/multiplayer/RoomsList.h"
#include "game/multiplayer/RoomsListState.h"
#include "game/multiplayer/RoomsMenuStateMachine.h"
#include "game/multiplayer/RoomsMenuTexts.h"

namespace Game::Scripts::Menu::RoomsSelection {

using Engine::UI::CanvasGroup;
using namespace StateMachine::States;

// The state machine is given the member _netServicesProvider, as the parameter has been moved from
// by then. Members initialise in declaration order, so the header must declare the provider before
// the state machine.
RoomSelectionMenuController::RoomSelectionMenuController(
    RoomSelectionMenuView view, std::shared_ptr<RoomSelectionMenuModel> model,
    std::shared_ptr<CustomNet::NetServicesProvider> netServicesProvider,
    std::shared_ptr<Infrastructure::IChooseNameService> chooseNameService,
    Infrastructure::RootComposition::ICoroutineRunner& coroutineRunner)
    : _view(std::move(view)), _model(std::move(model)), _netServicesProvider(std::move(netServicesProvider)),
      _chooseNameService(std::move(chooseNameService)),
      _stateMachine(
          std::make_unique<StateMachine::RoomsMenuStateMachine>(*this, _netServicesProvider, coroutineRunner)) {}

// The service is shared and may outlive this controller, so the list handler must be removed here;
// the fade is stopped for the same reason, that nothing should keep running for a menu that is
// gone.
RoomSelectionMenuController::~RoomSelectionMenuController() {
  Disable();
  StopFade();
}

void RoomSelectionMenuController::Open() {
  _open = true;
  _stateMachine->SwitchToState<ConnectionState>();
}

// Without a name service the connection is tried with an empty name.
void RoomSelectionMenuController::Connect() {
  const std::string name = _chooseNameService ? _chooseNameService->GetName() : std::string();
  _netServicesProvider->TryConnect(name);
  _netServicesProvider->RegionConnectRequestHandle(kRegion);
}

void RoomSelectionMenuController::OpenComplete() {
  Enable();
  if (_view.MenuHolder) _view.MenuHolder->SetActive(true);
  _stateMachine->SwitchToState<RoomsListState>();
}

// The flag prevents a second subscription when the menu is opened twice. The list is filled every
// time, because the event reports only later changes and not the rooms already known.
void RoomSelectionMenuController::Enable() {
  if (!_enabled)
    _netServicesProvider->AddOnRoomsListChange({this, &RoomSelectionMenuController::RoomsListUpdateHandle});
  _enabled = true;
  if (_view.RoomsList) _view.RoomsList->UpdateRoomsList(_netServicesProvider->Rooms());
}

void RoomSelectionMenuController::Disable() {
  if (!_enabled) return;
  _netServicesProvider->RemoveOnRoomsListChange({this, &RoomSelectionMenuController::RoomsListUpdateHandle});
  _enabled = false;
}

// List updates stop before the disconnection starts, so they no longer reach the view while the
// menu closes. With no connection the menu returns at once.
void RoomSelectionMenuController::Close() {
  Disable();
  if (IsConnected()) _stateMachine->SwitchToState<DisconectionState>();
  else ReturnToGameModeSelection();
}

// Listeners are told last, when the state has been exited and the menu is already closed and
// hidden.
void RoomSelectionMenuController::ReturnToGameModeSelection() {
  _stateMachine->ExitCurrentState();
  _open = false;
  if (_view.MenuHolder) _view.MenuHolder->SetActive(false);
  _onReturnToGameModeSelection.Invoke();
}

void RoomSelectionMenuController::EnterRoomsListState() { _stateMachine->SwitchToState<RoomsListState>(); }
void RoomSelectionMenuController::EnterRoomCreationState() { _stateMachine->SwitchToState<RoomCreationState>(); }

void RoomSelectionMenuController::SearchRooms() {
  if (_view.RoomsList) _view.RoomsList->SearchRooms(_model->RoomsSearchInput);
}

void RoomSelectionMenuController::CreateRoom() {
  ORBEX::AnalyticsManager::Log("MainMenu_UI", "CreateButton");
  _netServicesProvider->CreateRoomRequestHandle(_model->CreatedRoomName, _model->MaxPlayersNumber,
                                                _model->CreatedRoomPassword, true);
}

void RoomSelectionMenuController::JoinRoom() {
  _netServicesProvider->JoinRoomRequestHandle(_model->RoomToJoin.Name, _model->RoomToJoinPassword);
}

void RoomSelectionMenuController::JoinRandomRoom() {
  ORBEX::AnalyticsManager::Log("MainMenu_UI", "Join_random_room");
  _netServicesProvider->JoinRandomRoom();
}

// The rows are refreshed before the event, so its listeners find the new list in place.
void RoomSelectionMenuController::RoomsListUpdateHandle(const std::vector<Engine::Net::RoomInfo>& rooms) {
  if (_view.RoomsList) _view.RoomsList->UpdateRoomsList(rooms);
  _onRoomsListUpdate.Invoke();
}

// The message is set even when no fade is bound. The fade catches clicks from the start, while
// still transparent, and begins at zero even if an earlier fade was halfway.
void RoomSelectionMenuController::ShowConnectionFade(const std::string& message) {
  CanvasGroup* fade = _view.ConnectionFade.Get();
  if (_view.ConnectionMessage) _view.ConnectionMessage->SetText(RoomsMenuTexts::Wait(message));
  if (!fade) return;
  fade->GetGameObject()->SetActive(true);
  fade->SetBlocksRaycasts(true);
  fade->SetAlpha(0);
  StopFade();
  _fadeTween = Engine::Tweens::On(fade, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1.0f, kShowFadeSeconds)
                   .SetEase(Engine::Ease::Linear);
}

// Clicks stay blocked until the fade has run out. The object itself is left active at zero alpha,
// so turning raycasts off is what frees the menu beneath it. The callback holds a Ref and checks
// it, since the group may be destroyed before the tween ends.
void RoomSelectionMenuController::HideConnectionFadde() {
  CanvasGroup* fade = _view.ConnectionFade.Get();
  if (!fade) return;
  fade->SetAlpha(1);
  StopFade();
  Engine::Ref<CanvasGroup> fading(fade);
  _fadeTween = Engine::Tweens::On(fade, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.0f, kHideFadeSeconds)
                   .SetEase(Engine::Ease::Linear)
                   .OnComplete([fading] {
                     if (fading) fading->SetBlocksRaycasts(false);
                   });
}

// Having no client counts as not connected, which sends Close straight back to mode selection.
bool RoomSelectionMenuController::IsConnected() const {
  const Engine::Net::NetworkClient* client = _netServicesProvider->Client();
  return client && client->IsConnected();
}

bool RoomSelectionMenuController::InLobby() const {
  const Engine::Net::NetworkClient* client = _netServicesProvider->Client();
  return client && client->InLobby();
}

void RoomSelectionMenuController::Disconnect() {
  if (Engine::Net::NetworkClient* client = _netServicesProvider->Client()) client->Disconnect();
}

// Clears the handle after the kill, so a repeated call finds nothing to stop.
void RoomSelectionMenuController::StopFade() {
  if (_fadeTween) _fadeTween.Kill(false);
  _fadeTween = {};
}

}  // namespace Game::Scripts::Menu::RoomsSelection
