/*
 * Subscribes to the network client's events and passes them to the rooms service while that
 * service is engaged, adding recovery on top. A loss is routed by cause and present state: ignored
 * when self-made, put off until an ad ends, left to a running reconnect, retried, or answered with
 * a message and the main menu. Construct has to run before Start, which subscribes to the name
 * service only if it is already set. The flags _isWatchingAd, _wasDisconnectedDuringAd and
 * _selfDisconnect tie the ad, pause and disconnect callbacks together, so a change to one handler
 * affects the others.
 */
#include "game/multiplayer/NetCallbackReserver.h"

#include <string>

#include "audio/game/ISceneLoaderService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/di/ProjectContext.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkSession.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/LocalizationManager.h"
#include "framework/game/Scenes.h"
#include "game/gameplay/IChooseNameService.h"
#include "game/gameplay/RoomRole.h"
#include "game/multiplayer/NetServicesProvider.h"

namespace Game::Scripts::CustomNet {

using Engine::Log;
using Engine::Net::DisconnectCause;
using Engine::Net::ErrorCode;
using Engine::UI::CanvasGroup;

// Registration happens as a side effect of initialising this constant. The && runs the type
// builder only after the injection registration has returned true.
const bool NetCallbackReserver::registered =
    Engine::InjectionRegistry::Register(&NetCallbackReserver::InjectServices) &&
    Engine::TypeBuilder<NetCallbackReserver>("NetCallbackReserver")
        .Base<Engine::Behaviour>()
        .Field("normalDisconnectTimeout", &NetCallbackReserver::normalDisconnectTimeout)
        .Field("normalKeepAlive", &NetCallbackReserver::normalKeepAlive)
        .Field("adDisconnectTimeout", &NetCallbackReserver::adDisconnectTimeout)
        .Field("adKeepAlive", &NetCallbackReserver::adKeepAlive)
        .Field("maxReconnectAttempts", &NetCallbackReserver::maxReconnectAttempts)
        .Field("reconnectDelay", &NetCallbackReserver::reconnectDelay)
        .Field("displayDuration", &NetCallbackReserver::displayDuration)
        .Field("fadeDuration", &NetCallbackReserver::fadeDuration)
        .Field("connectionLostPanel", &NetCallbackReserver::connectionLostPanel)
        .Field("messageText", &NetCallbackReserver::messageText)
        .Done();

void NetCallbackReserver::Construct(std::shared_ptr<NetServicesProvider> netServicesProvider,
                                    std::shared_ptr<Infrastructure::IChooseNameService> chooseNameService,
                                    std::shared_ptr<Infrastructure::ISceneLoaderService> sceneLoaderService) {
  // Old subscriptions go first: ListenToClient overwrites the stored handles, and after that the
  // earlier handlers could no longer be removed and would answer each event a second time.
  StopListeningToClient();
  _netServicesProvider = std::move(netServicesProvider);
  _chooseNameService = std::move(chooseNameService);
  _sceneLoaderService = std::move(sceneLoaderService);
  // From now on the callbacks reach the rooms service through this keeper only.
  if (_netServicesProvider) _netServicesProvider->StopListening();
  ListenToClient();
}

// Resolves the name service by hand because it is optional: when none is bound, names stays null,
// Construct still runs, and Start skips the name subscription.
void NetCallbackReserver::InjectServices(std::shared_ptr<NetServicesProvider> netServicesProvider,
                                         std::shared_ptr<Infrastructure::ISceneLoaderService> sceneLoaderService) {
  std::shared_ptr<Infrastructure::IChooseNameService> names;
  if (!Engine::ProjectContext::Get().Container().TryResolve(names))
    Log::Warning(std::string(kTag) + "no name service is bound; a name chosen later is not sent to the room");
  Construct(std::move(netServicesProvider), std::move(names), std::move(sceneLoaderService));
}

Engine::Net::NetworkClient* NetCallbackReserver::Client() const {
  return _netServicesProvider ? _netServicesProvider->Client() : nullptr;
}

// Client() is null without a provider, so the && also guards the dereference. A true result
// therefore promises callers both a provider and a client, and the handlers below use them
// unchecked.
bool NetCallbackReserver::Serving() const { return Client() && _netServicesProvider->Engaged(); }

// --- lifecycle ---

void NetCallbackReserver::Awake() {
  // The keeper has to outlive scene changes: ShowDisconnectMessageAndReload switches the scene and
  // then goes on to hide its panel.
  DontDestroyOnLoad(GetGameObject());
  Engine::Application::SetRunInBackground(true);
  // Levels are never kept in step between players: every client loads its own (the client
  // has no automatic scene synchronisation to turn off).
  ApplySettings(Settings::Normal);
}

void NetCallbackReserver::Start() {
  if (_chooseNameService && _netServicesProvider) {
    _nameChosen = {_netServicesProvider.get(), &NetServicesProvider::ChooseNameHandle};
    _chooseNameService->AddOnNameChoose(_nameChosen);
  }
  // The ad handlers are kept as members so that OnDestroy can remove the very same ones.
  _adStarted = {this, &NetCallbackReserver::OnAdStarted};
  _adFinished = {this, &NetCallbackReserver::OnAdFinished};
  ORBEX::AdsManager::OnInterstitialShown().Add(_adStarted);
  ORBEX::AdsManager::OnInterstitialClosed().Add(_adFinished);
}

// The handlers point back at this object or its provider, so they are withdrawn here. Each handler
// is tested first because it stays unset if Start never ran or had no name service.
void NetCallbackReserver::OnDestroy() {
  if (_chooseNameService && _nameChosen) _chooseNameService->RemoveOnNameChoose(_nameChosen);
  if (_adStarted) ORBEX::AdsManager::OnInterstitialShown().Remove(_adStarted);
  if (_adFinished) ORBEX::AdsManager::OnInterstitialClosed().Remove(_adFinished);
  StopFade();
  StopListeningToClient();
}

void NetCallbackReserver::ListenToClient() {
  Engine::Net::NetworkClient* client = Client();
  if (!client) return;
  // Remembers which client got the handlers, so that StopListeningToClient removes them from that
  // one even if Client() has since changed its answer.
  _listened = client;
  _connected = client->Connected.Add([this] { OnConnected(); });
  _connectedToMaster = client->ConnectedToMaster.Add([this] { OnConnectedToMaster(); });
  _joinedLobby = client->JoinedLobby.Add([this] { OnJoinedLobby(); });
  _roomList = client->RoomListUpdated.Add([this](const std::vector<Engine::Net::RoomInfo>& l) { OnRoomListUpdate(l); });
  _createdRoom = client->CreatedRoom.Add([this] { OnCreatedRoom(); });
  _joinedRoom = client->JoinedRoom.Add([this] { OnJoinedRoom(); });
  _leftRoom = client->LeftRoom.Add([this] { OnLeftRoom(); });
  _createFailed = client->CreateRoomFailed.Add([this](ErrorCode c, const std::string& m) { OnCreateRoomFailed(c, m); });
  _joinFailed = client->JoinRoomFailed.Add([this](ErrorCode c, const std::string& m) { OnJoinRoomFailed(c, m); });
  _playerProps = client->PlayerPropertiesUpdated.Add(
      [this](const Engine::Net::NetworkPlayer& p, const Engine::Net::PropertyTable& t) {
        OnPlayerPropertiesUpdate(p, t);
      });
  _masterSwitched = client->MasterClientSwitched.Add(
      [this](const Engine::Net::NetworkPlayer& p) { OnMasterClientSwitched(p); });
  _disconnected = client->Disconnected.Add([this](DisconnectCause cause) { OnDisconnected(cause); });
}

void NetCallbackReserver::StopListeningToClient() {
  Engine::Net::NetworkClient* client = _listened;
  _listened = nullptr;
  // The session forgets a client before it goes; one that is no longer the run's is gone.
  if (!client || client != Engine::Net::NetworkSession::CurrentClient()) return;
  client->Connected.Remove(_connected);
  client->ConnectedToMaster.Remove(_connectedToMaster);
  client->JoinedLobby.Remove(_joinedLobby);
  client->RoomListUpdated.Remove(_roomList);
  client->CreatedRoom.Remove(_createdRoom);
  client->JoinedRoom.Remove(_joinedRoom);
  client->LeftRoom.Remove(_leftRoom);
  client->CreateRoomFailed.Remove(_createFailed);
  client->JoinRoomFailed.Remove(_joinFailed);
  client->PlayerPropertiesUpdated.Remove(_playerProps);
  client->MasterClientSwitched.Remove(_masterSwitched);
  client->Disconnected.Remove(_disconnected);
}

// Switches timeouts and send rates as one set. Without a client it does nothing, which is why
// OnConnectedToMaster applies the set again.
void NetCallbackReserver::ApplySettings(Settings set) {
  Engine::Net::NetworkClient* client = Client();
  if (!client) return;
  const bool ad = set == Settings::Ad;
  client->SetKeepAliveInBackground(ad ? adKeepAlive : normalKeepAlive);
  client->SetDisconnectTimeout(ad ? adDisconnectTimeout : normalDisconnectTimeout);
  client->SetSendRate(ad ? kAdSendRate : kNormalSendRate);
  client->SetSerializationRate(ad ? kAdSerializationRate : kNormalSerializationRate);
}

// --- forwarded callbacks ---

void NetCallbackReserver::OnConnected() {
  if (Serving()) Log::Info(std::string(kTag) + "Connected");
}

void NetCallbackReserver::OnConnectedToMaster() {
  if (!Serving()) return;
  Log::Info(std::string(kTag) + "Connected to Master");
  // A connection can come up while an ad is still showing; choosing by the flag keeps the longer
  // ad settings in force until OnAdFinished.
  ApplySettings(_isWatchingAd ? Settings::Ad : Settings::Normal);
  _reconnectAttempts = 0;
  _netServicesProvider->ConnectionToMasterHandle();
}

void NetCallbackReserver::OnJoinedLobby() {
  if (!Serving()) return;
  Log::Info(std::string(kTag) + "Joined lobby");
  OnFoolConnected.Invoke();
}

void NetCallbackReserver::OnRoomListUpdate(const std::vector<Engine::Net::RoomInfo>& list) {
  if (!Serving()) return;
  Log::Info(std::string(kTag) + "Rooms list update: " + std::to_string(list.size()));
  _netServicesProvider->OnRoomListUpdate(list);
}

void NetCallbackReserver::OnCreatedRoom() {
  if (Serving()) _netServicesProvider->OnCreatedRoom();
}

void NetCallbackReserver::OnJoinedRoom() {
  if (!Serving()) return;
  // The level's shared objects run on the master alone.
  Level::RoomRole::Set(true, Client()->IsMasterClient());
  // Kept for ReconnectRoutine, where a name that is not empty selects rejoining over a plain
  // reconnect.
  if (const auto* room = Client()->CurrentRoom()) _lastRoomName = room->Name;
  _reconnectAttempts = 0;
  _netServicesProvider->OnJoinedRoom();
}

void NetCallbackReserver::OnLeftRoom() {
  if (!Serving()) return;
  // Cleared before the service is told, so its listeners already see the role of a client outside
  // a room.
  Level::RoomRole::Set(false, false);
  _netServicesProvider->OnLeftRoom();
}

// The service hears of every failure first. Any code but RoomNameExists then shows the message
// panel and ends in the main menu.
void NetCallbackReserver::OnCreateRoomFailed(ErrorCode code, const std::string& message) {
  if (!Serving()) return;
  Log::Error(std::string(kTag) + "Create room failed: " + message);
  _netServicesProvider->OnCreateRoomFailed(message);
  // A taken name leaves the player in the rooms menu to pick another.
  if (code == ErrorCode::RoomNameExists) return;
  StartMessage(DisconnectCause::DisconnectByDisconnectMessage);
}

void NetCallbackReserver::OnJoinRoomFailed(ErrorCode code, const std::string& message) {
  if (!Serving()) return;
  Log::Error(std::string(kTag) + "Join room failed: " + message + " (Code: " + std::to_string(static_cast<int>(code)) +
             ")");
  _netServicesProvider->OnJoinRoomFailed(message);
  // The reverse of the create case: only these two codes lead to the main menu, while other codes
  // are logged and passed on without leaving the screen.
  if (code == ErrorCode::RoomFull || code == ErrorCode::RoomNotFound)
    StartMessage(DisconnectCause::DisconnectByDisconnectMessage);
}

// Only logs. Changes that do not touch the ad flag are dropped at the lookup.
void NetCallbackReserver::OnPlayerPropertiesUpdate(const Engine::Net::NetworkPlayer& player,
                                                   const Engine::Net::PropertyTable& changed) {
  if (!Serving()) return;
  auto it = changed.find(kIsWatchingAd);
  if (it == changed.end()) return;
  bool watching = false;
  it->second.TryGetBool(watching);
  Log::Info(std::string(kTag) + player.NickName + " " + (watching ? "watching" : "finished") + " ad");
}

void NetCallbackReserver::OnMasterClientSwitched(const Engine::Net::NetworkPlayer& newMaster) {
  if (!Serving()) return;
  Log::Info(std::string(kTag) + "New MasterClient: " + newMaster.NickName);
  // Every client in the room compares the new master's number with its own, so just the one that
  // took over goes on to reset the room's ad flag.
  const bool ours = newMaster.ActorNumber == Client()->LocalActorNumber();
  Level::RoomRole::SwitchMasterClient(ours);
  if (ours) BecomeNewMaster();
}

// The former master may have left while its ad flag was set on the room; the new master writes
// false so the old value does not linger.
void NetCallbackReserver::BecomeNewMaster() {
  Log::Info(std::string(kTag) + "We became new Master - clearing old room props");
  if (Engine::Net::NetworkClient* client = Client()) client->SetRoomProperties({{kMasterWatchingAd, false}});
}

// The order of the tests decides the answer: own disconnect, ad, running reconnect, then cause.
// During an ad even a cause that would not be retried waits for the ad's end, and is then answered
// with a reconnect.
void NetCallbackReserver::OnDisconnected(DisconnectCause cause) {
  if (!Serving()) return;
  Level::RoomRole::Set(false, false);
  Log::Warning(std::string(kTag) + "Disconnected: " + Engine::Net::DisconnectCauseName(cause));
  // The flag is used up by one disconnect, so the next loss is handled as a real one.
  if (_selfDisconnect) {
    // The disconnect this keeper asked for on pause; its menu switch is already made.
    _selfDisconnect = false;
    Log::Info(std::string(kTag) + "Our own disconnect - already handled");
    return;
  }
  if (_isWatchingAd) {
    Log::Info(std::string(kTag) + "Disconnected during ad - will reconnect after ad");
    // Read by OnAdFinished, which starts the reconnect in place of this handler.
    _wasDisconnectedDuringAd = true;
    return;
  }
  if (_reconnect.IsRunning()) {
    // A failed try of the running routine, or a new loss: the routine counts its own tries
    // and gives up once, so a second routine would only retry and switch menus again.
    Log::Info(std::string(kTag) + "Reconnect under way - the running routine answers this");
    return;
  }
  if (ShouldAutoReconnect(cause)) {
    StartReconnect(ReconnectKind::AfterLoss);
    return;
  }
  Log::Error(std::string(kTag) + "Critical disconnect - returning to menu");
  OnConnectionFailed.Invoke();
  StartMessage(cause);
}

// Timeouts, exceptions and disconnects by the server are worth another try. Anything else, such as
// MaxCcuReached, goes straight to the message.
bool NetCallbackReserver::ShouldAutoReconnect(DisconnectCause cause) {
  switch (cause) {
    case DisconnectCause::Exception:
    case DisconnectCause::ServerTimeout:
    case DisconnectCause::ClientTimeout:
    case DisconnectCause::DisconnectByServerLogic:
    case DisconnectCause::DisconnectByServerReasonUnknown: return true;
    default: return false;
  }
}

// Causes without their own text read as a lost connection. That includes
// DisconnectByDisconnectMessage from failed creates and joins, and DisconnectByOperationLimit from
// GiveUp.
std::string NetCallbackReserver::GetDisconnectMessage(DisconnectCause cause) {
  switch (cause) {
    case DisconnectCause::MaxCcuReached: return ORBEX::LocalizationManager::GetString(kServerFullKey, "Server Full");
    case DisconnectCause::InvalidAuthentication:
      return ORBEX::LocalizationManager::GetString(kAuthenticationFailedKey, "Authentication Failed");
    case DisconnectCause::DisconnectByClientLogic:
      return ORBEX::LocalizationManager::GetString(kConnectionTerminatedKey, "Connection Terminated");
    default: return ORBEX::LocalizationManager::GetString(kConnectionLostKey, "Connection Lost...");
  }
}

// --- reconnecting ---

void NetCallbackReserver::StartReconnect(ReconnectKind kind) {
  // At most one routine runs at a time; a second request is dropped, whatever its kind.
  if (_reconnect.IsRunning()) return;
  _reconnect = StartRoutine(ReconnectRoutine(kind));
}

Engine::Routine NetCallbackReserver::ReconnectRoutine(ReconnectKind kind) {
  const bool afterAd = kind == ReconnectKind::AfterAd;
  // Consumed here, so that the end of a later ad does not reconnect for this same loss.
  if (afterAd) _wasDisconnectedDuringAd = false;
  // The routine's own count: the joined-room and master callbacks reset the shared one.
  int attempts = 0;
  _reconnectAttempts = 0;
  auto connected = [this] {
    Engine::Net::NetworkClient* client = Client();
    return client && client->IsConnected();
  };
  // The connection is tested between tries only. With maxReconnectAttempts at 3, attempts runs
  // through 1, 2 and 3, and the fourth test ends the loop; at 0 a client that is not connected
  // gives up at once.
  while (attempts < maxReconnectAttempts && !connected()) {
    _reconnectAttempts = ++attempts;
    Log::Info(std::string(kTag) + (afterAd ? "Post-ad reconnect " : "Reconnect attempt ") + std::to_string(attempts) +
              "/" + std::to_string(maxReconnectAttempts));
    co_await Engine::Wait::Seconds(reconnectDelay);
    // Fetched again after the wait, since the client seen before it may be gone by now.
    if (Engine::Net::NetworkClient* client = Client()) {
      if (!_lastRoomName.empty()) client->ReconnectAndRejoin();
      else if (afterAd) client->ConnectUsingSettings();
      else client->Reconnect();
    }
    // Gives the request time to be answered; without this pause the next test would count a try as
    // failed while it was still under way.
    co_await Engine::Wait::Seconds(kReconnectAnswerSeconds);
  }
  // The loop also ends when the tries run out, and the last of them may have worked, so the
  // connection decides here rather than the count.
  if (connected()) co_return;
  GiveUp(afterAd ? "Post-ad reconnect failed - returning to menu" : "Failed to reconnect - returning to menu");
}

void NetCallbackReserver::GiveUp(const char* log) {
  Log::Error(std::string(kTag) + log);
  // Listeners are told at once, while the scene changes only after the message has been displayed
  // for displayDuration.
  OnConnectionFailed.Invoke();
  StartMessage(DisconnectCause::DisconnectByOperationLimit);
}

// --- ads ---

void NetCallbackReserver::OnAdStarted() {
  // A repeated start must not run again: it would clear a loss already noted and record a newer
  // master as the original one.
  if (_isWatchingAd) return;
  Log::Info(std::string(kTag) + "Ad started - extended timeout applied");
  _isWatchingAd = true;
  _wasDisconnectedDuringAd = false;
  // Applied before the room test, so the longer timeout also covers an ad shown outside a room.
  ApplySettings(Settings::Ad);
  Engine::Net::NetworkClient* client = Client();
  // Serving() comes first because it proves that client is not null.
  if (!Serving() || !client->InRoom()) return;
  _lastRoomName = client->CurrentRoom()->Name;
  // The master at the ad's start, for CheckMasterTransfer to compare with once the ad is over.
  _originalMasterActorNumber = client->CurrentRoom()->MasterClientId;
  client->SetLocalPlayerProperties({{kIsWatchingAd, true}});
  // Each client marks itself, but the room's own flag is written by the master alone.
  if (client->IsMasterClient()) client->SetRoomProperties({{kMasterWatchingAd, true}});
}

void NetCallbackReserver::OnAdFinished() {
  if (!_isWatchingAd) return;
  Log::Info(std::string(kTag) + "Ad finished - normal timeout restored");
  _isWatchingAd = false;
  ApplySettings(Settings::Normal);
  // After a loss the reconnect replaces the rest of this method, whose property writes need a
  // client in a room.
  if (_wasDisconnectedDuringAd) {
    Log::Info(std::string(kTag) + "Was disconnected during ad - attempting reconnect");
    StartReconnect(ReconnectKind::AfterAd);
    return;
  }
  Engine::Net::NetworkClient* client = Client();
  if (!Serving() || !client->InRoom()) return;
  client->SetLocalPlayerProperties({{kIsWatchingAd, false}});
  if (client->IsMasterClient()) client->SetRoomProperties({{kMasterWatchingAd, false}});
  CheckMasterTransfer();
}

// If the ad began with actor 2 as master and the room now names actor 3, the change is logged by
// any client that watched, and actor 3 alone clears the room's flag.
void NetCallbackReserver::CheckMasterTransfer() {
  Engine::Net::NetworkClient* client = Client();
  if (!client || !client->InRoom() || !_originalMasterActorNumber) return;
  const int now = client->CurrentRoom()->MasterClientId;
  if (now != *_originalMasterActorNumber) {
    Log::Warning(std::string(kTag) + "Master changed during ad! Was: " + std::to_string(*_originalMasterActorNumber) +
                 ", Now: " + std::to_string(now));
    if (client->IsMasterClient()) BecomeNewMaster();
  }
  // Emptied after the comparison, so a second check without a new ad returns early.
  _originalMasterActorNumber.reset();
}

// --- focus and pause ---

void NetCallbackReserver::OnApplicationFocus(bool hasFocus) {
  // Losing focus to an ad does not cost the player the master role; OnAdStarted has already
  // lengthened the timeout for that case.
  if (hasFocus || !Serving() || !Client()->InRoom() || _isWatchingAd) return;
  HandOffMaster();
}

// Gives the role away while the client can still send. It uses the client unchecked and relies on
// the Serving() test in OnApplicationFocus.
void NetCallbackReserver::HandOffMaster() {
  Engine::Net::NetworkClient* client = Client();
  if (!client->IsConnected() || !client->InRoom() || !client->IsMasterClient()) return;
  const Engine::Net::NetworkRoom* room = client->CurrentRoom();
  if (room->PlayerCount() <= 1) return;
  const Engine::Net::NetworkPlayer* next = room->Successor(client->LocalActorNumber());
  // No successor or a refused request leaves the role where it is, without a log line.
  if (!next || !client->SetMasterClient(next->ActorNumber)) return;
  Log::Info(std::string(kTag) + "Master handed off to next player");
}

// A pausing master with company in the room leaves it outright, so the others are not left with a
// master that has stopped. Alone, offline or during an ad it stays.
void NetCallbackReserver::OnApplicationPause(bool paused) {
  if (!Serving()) return;
  Engine::Net::NetworkClient* client = Client();
  if (!client->InRoom() || client->OfflineMode()) return;
  if (paused && client->IsConnected() && client->IsMasterClient() && !_isWatchingAd &&
      client->CurrentRoom()->PlayerCount() >= 2) {
    Log::Warning(std::string(kTag) + "Master disconnect: " + client->NickName());
    // Set before Disconnect(), so that OnDisconnected finds it however soon the callback comes and
    // does not start a reconnect.
    _selfDisconnect = true;
    client->Disconnect();
    if (_sceneLoaderService) _sceneLoaderService->SwitchToScene(ORBEX::Scenes::MainMenu);
  }
  if (!client->IsConnected() && !paused && !_isWatchingAd) {
    Log::Warning(std::string(kTag) + "Not connected on resume - returning to menu");
    if (_sceneLoaderService) _sceneLoaderService->SwitchToScene(ORBEX::Scenes::MainMenu);
  }
}

// --- the message panel ---

void NetCallbackReserver::StartMessage(DisconnectCause cause) { StartRoutine(ShowDisconnectMessageAndReload(cause)); }

// A missing panel only skips the message; the wait and the return to the main menu take place
// either way.
Engine::Routine NetCallbackReserver::ShowDisconnectMessageAndReload(DisconnectCause cause) {
  if (CanvasGroup* panel = connectionLostPanel.Get()) {
    panel->GetGameObject()->SetActive(true);
    // A fade-out still running would drive the same alpha towards 0 against this fade-in.
    StopFade();
    // The start callback can run after the panel is destroyed, so it captures a reference it can
    // test instead of the bare pointer.
    Engine::Ref<CanvasGroup> fading(panel);
    _fadeTween = Engine::Tweens::On(panel, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1.0f, fadeDuration)
                     .SetUpdate(true)
                     .OnStart([fading] {
                       if (!fading) return;
                       fading->SetInteractable(true);
                       fading->SetBlocksRaycasts(true);
                     });
    if (Engine::UI::Text* label = messageText.Get()) label->SetText(GetDisconnectMessage(cause));
  }
  co_await Engine::Wait::Seconds(displayDuration);
  if (_sceneLoaderService) _sceneLoaderService->SwitchToScene(ORBEX::Scenes::MainMenu);
  HideConnectionLostPanel();
}

// Stops the fade before looking for the panel, so a running tween ends even when the panel is
// gone.
void NetCallbackReserver::HideConnectionLostPanel() {
  StopFade();
  CanvasGroup* panel = connectionLostPanel.Get();
  if (!panel) return;
  Engine::Ref<CanvasGroup> fading(panel);
  _fadeTween = Engine::Tweens::On(panel, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.0f, fadeDuration)
                   .SetUpdate(true)
                   .OnStart([fading] {
                     if (!fading) return;
                     fading->SetInteractable(false);
                     fading->SetBlocksRaycasts(false);
                     fading->GetGameObject()->SetActive(false);
                   });
}

// Clearing the handle after the kill makes repeated calls harmless, as when OnDestroy follows a
// finished message.
void NetCallbackReserver::StopFade() {
  if (_fadeTween) _fadeTween.Kill(false);
  _fadeTween = {};
}

}  // namespace Game::Scripts::CustomNet
