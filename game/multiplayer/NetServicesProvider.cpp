#include "game/multiplayer/NetServicesProvider.h"

#include "audio/game/ISceneLoaderService.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/SignalBus.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkSession.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/Tasks.h"
#include "framework/core/SceneLoaderBase.h"
#include "game/multiplayer/NetExtensions.h"
#include "game/shell/IFadeService.h"
#include "game/shell/ITimeTrackService.h"
#include "game/shell/TimeTrackCompletedSignal.h"

namespace Game::Scripts::CustomNet {

namespace {

using Extensions::NetExtensions;
using Infrastructure::Signals::TimeTrackCompletedSignal;

constexpr const char* kTag = "[Net] ";

// Two frames: past the end of the first frame, where the framework starts its switch away
// from the zero scene the app starts in.
Engine::Task<> LoadAfterTheFrameworksSwitch(std::string sceneName) {
  for (int frame = 0; frame < 2; ++frame) {
    auto next = Engine::Tasks::NextFrame();
    co_await next;
  }
  using ORBEX::SceneManagement::SceneLoaderBase;
  if (SceneLoaderBase::IsLoadingLevel() && SceneLoaderBase::GetTargetSceneName() == sceneName) {
    // Its load raises the scene-loaded event the level load waits for; a second load would
    // replace the scene the framework's transition is bringing in.
    Engine::Log::Info("NetServicesProvider: the framework's transition is already loading " + sceneName);
    co_return;
  }
  if (!Engine::SceneManager::LoadSceneAsync(sceneName))
    Engine::Log::Error("NetServicesProvider: the scene " + sceneName + " cannot be loaded");
}

Infrastructure::ITimeTrackService::TimeSpan Interval() {
  return std::chrono::duration_cast<Infrastructure::ITimeTrackService::TimeSpan>(
      std::chrono::seconds(NetServicesProvider::kIntervalSeconds));
}

std::string TooShort(const std::string& roomName) {
  return "the room name \"" + roomName + "\" is shorter than " + std::to_string(NetExtensions::MIN_ROOM_NAME_LENGTH) +
         " characters";
}

}  // namespace

NetServicesProvider::NetServicesProvider(std::shared_ptr<Infrastructure::ISceneLoaderService> sceneLoader,
                                         std::shared_ptr<Infrastructure::ITimeTrackService> timeTrackService,
                                         std::shared_ptr<Engine::SignalBus> signalBus,
                                         std::shared_ptr<Infrastructure::IFadeService> fadeService)
    : _sceneLoader(std::move(sceneLoader)), _timeTrackService(std::move(timeTrackService)),
      _signalBus(std::move(signalBus)), _fadeService(std::move(fadeService)),
      _client(Engine::Net::NetworkSession::CurrentClient()) {
  Listen();
}

NetServicesProvider::~NetServicesProvider() {
  // A client the host has already let go of is gone: nothing to unsubscribe from.
  if (_listening && Engine::Net::NetworkSession::CurrentClient() != _client) _listening = false;
  StopListening();
  if (_initialized && _signalBus)
    _signalBus->Unsubscribe<TimeTrackCompletedSignal>({this, &NetServicesProvider::OnTimerCompleted});
}

void NetServicesProvider::Listen() {
  if (!_client) return;
  // Only once the game has used the provider: a client driven by other code alone (the
  // engine's own net steps) keeps its rooms and scenes to itself.
  _onConnectedToMaster = _client->ConnectedToMaster.Add([this] {
    if (_engaged) ConnectionToMasterHandle();
  });
  _onRoomList = _client->RoomListUpdated.Add([this](const std::vector<Engine::Net::RoomInfo>& list) {
    if (_engaged) OnRoomListUpdate(list);
  });
  _onCreatedRoom = _client->CreatedRoom.Add([this] {
    if (_engaged) OnCreatedRoom();
  });
  _onJoinedRoom = _client->JoinedRoom.Add([this] {
    if (_engaged) OnJoinedRoom();
  });
  _onLeftRoom = _client->LeftRoom.Add([this] {
    if (_engaged) OnLeftRoom();
  });
  _onCreateFailed = _client->CreateRoomFailed.Add([this](Engine::Net::ErrorCode, const std::string& message) {
    if (_engaged) OnCreateRoomFailed(message);
  });
  _onJoinFailed = _client->JoinRoomFailed.Add([this](Engine::Net::ErrorCode, const std::string& message) {
    if (_engaged) OnJoinRoomFailed(message);
  });
  _listening = true;
}

void NetServicesProvider::StopListening() {
  if (!_listening || !_client) return;
  _client->ConnectedToMaster.Remove(_onConnectedToMaster);
  _client->RoomListUpdated.Remove(_onRoomList);
  _client->CreatedRoom.Remove(_onCreatedRoom);
  _client->JoinedRoom.Remove(_onJoinedRoom);
  _client->LeftRoom.Remove(_onLeftRoom);
  _client->CreateRoomFailed.Remove(_onCreateFailed);
  _client->JoinRoomFailed.Remove(_onJoinFailed);
  _listening = false;
}

bool NetServicesProvider::HasClient(const char* request) {
  _engaged = true;
  if (_client) return true;
  Engine::Log::Error(std::string(kTag) + request + ": there is no network client in this run");
  return false;
}

// --- INetLevelLoader: asynchronous, as a level load of the networking service is ---

bool NetServicesProvider::LoadLevel(const std::string& sceneName) {
  if (!Engine::SceneManager::SceneFileExists(sceneName) && Engine::SceneManager::BuildIndexOf(sceneName) < 0) {
    Engine::Log::Error("NetServicesProvider: there is no scene " + sceneName);
    return false;
  }
  LoadAfterTheFrameworksSwitch(sceneName).Forget();
  return true;
}

// --- requests ---

bool NetServicesProvider::TryConnect(const std::string& nickname) {
  Engine::Log::Warning(std::string(kTag) + "TRY CONNECT");
  if (!HasClient("connect")) return false;
  if (_client->OfflineMode() && !_client->InRoom()) _client->SetOfflineMode(false);
  _client->ConnectUsingSettings();
  SetName(nickname);
  return _client->IsConnected();
}

void NetServicesProvider::SetName(const std::string& name) {
  if (_client) _client->SetNickName(name);
}

void NetServicesProvider::RegionConnectRequestHandle(const std::string& region) {
  if (!HasClient("connect to a region")) return;
  // The menu asks for its region right after connecting with the settings' one; the client
  // would only refuse a second connection while the first is under way.
  if (_client->State() != Engine::Net::NetworkClientState::Disconnected) return;
  _client->ConnectToRegion(region);
}

bool NetServicesProvider::JoinRoomRequestHandle(const std::string& roomName, const std::string& password) {
  if (!NetExtensions::IsLongEnoughRoomName(roomName)) {
    Engine::Log::Warning(std::string(kTag) + "join refused: " + TooShort(roomName));
    _onFailJoinRoom.Invoke(kNameTooShortMessage);
    return false;
  }
  if (!HasClient("join a room")) return false;
  _fadeService->Show().Forget();
  if (_client->JoinRoom(roomName, password)) return true;
  _fadeService->Hide();
  return false;
}

bool NetServicesProvider::CreateRoomRequestHandle(const std::string& roomName, int maxPlayers,
                                                  const std::string& password, bool isOnline) {
  if (!NetExtensions::IsLongEnoughRoomName(roomName)) {
    Engine::Log::Warning(std::string(kTag) + "create refused: " + TooShort(roomName));
    _onFailCreateRoom.Invoke(kNameTooShortMessage);
    return false;
  }
  if (!HasClient("create a room")) return false;
  // A single play that ended left the client disconnected in offline mode, where it makes no
  // room: leave the mode so the next request starts afresh.
  if (_client->OfflineMode() && !_client->IsConnected()) _client->SetOfflineMode(false);
  _client->SetOfflineMode(!isOnline);
  _fadeService->Show().Forget();
  Engine::Net::RoomOptions options;
  // The client hands the password to the server, which keeps only its hash; the lobby lists
  // the property as a lock marker.
  options.CustomRoomProperties = {{NetExtensions::ROOM_PASSWORD_PROPERTY_NAME, password}};
  options.CustomRoomPropertiesForLobby = {NetExtensions::ROOM_PASSWORD_PROPERTY_NAME};
  options.MaxPlayers = maxPlayers;
  options.PlayerTtl = kPlayerTtlMs;
  options.IsVisible = isOnline;
  if (_client->CreateRoom(roomName, options)) return true;
  _fadeService->Hide();
  return false;
}

void NetServicesProvider::JoinRandomRoom() {
  std::vector<const Engine::Net::RoomInfo*> candidates;
  for (const auto& room : _rooms)
    if (room.PlayerCount < room.MaxPlayers && !NetExtensions::IsLocked(room)) candidates.push_back(&room);
  if (!candidates.empty()) {
    const int pick = Engine::Random::Range(0, static_cast<int>(candidates.size()));
    JoinRoomRequestHandle(candidates[static_cast<std::size_t>(pick)]->Name);
    return;
  }
  const int drawn = Engine::Random::Range(1000, 10000);
  const int fromEmptyRange = Engine::Random::Range(0, 0);  // an empty range gives its start, 0
  const std::string name = "Room#" + std::to_string(_rooms.size() + 1) + std::to_string(drawn) +
                           std::to_string(fromEmptyRange);
  CreateRoomRequestHandle(name, kRandomRoomMaxPlayers, "", true);
}

bool NetServicesProvider::IsUniqueName(const std::string& roomName) const {
  for (const auto& room : _rooms)
    if (room.Name == roomName) return false;
  return true;
}

void NetServicesProvider::OnUrgentRoomListUpdate() {
  if (!_hasRooms || _onRoomsListChange.Count() == 0) return;
  _onRoomsListChange.Invoke(_rooms);
}

void NetServicesProvider::Init() {
  if (_initialized) return;
  _initialized = true;
  _timeTrackService->ResetTimer(TimerName, Interval());
  _signalBus->Subscribe<TimeTrackCompletedSignal>({this, &NetServicesProvider::OnTimerCompleted});
}

void NetServicesProvider::OnTimerCompleted(const TimeTrackCompletedSignal& signal) {
  if (signal.TimerName == TimerName) _isRoomListReady = true;
}

// --- handlers ---

void NetServicesProvider::ConnectionToMasterHandle() {
  if (_client && _client->OfflineMode()) return;  // single play has no lobby
  Engine::Log::Info(std::string(kTag) + "CONNECT TO MASTER");
  try {
    Init();
  } catch (const std::exception& e) {
    // No progress record yet: the gate stays with its first push until a later connection.
    _initialized = false;
    Engine::Log::Error(std::string(kTag) + "the room list's timer cannot start yet: " + e.what());
  }
  if (_client) _client->JoinLobby();
}

void NetServicesProvider::OnRoomListUpdate(const std::vector<Engine::Net::RoomInfo>& list) {
  _rooms = list;
  _hasRooms = true;
  if (!_isRoomListReady) return;
  _isRoomListReady = false;
  _timeTrackService->RefreshTime(TimerName, Interval());
  _onRoomsListChange.Invoke(_rooms);
}

void NetServicesProvider::OnCreatedRoom() {
  if (_client && _client->IsConnectedAndReady()) {
    if (const Engine::Net::NetworkRoom* room = _client->CurrentRoom()) NetExtensions::LogProperties(*room);
    _onSuccessfulCreateRoom.Invoke();
    return;
  }
  Engine::Log::Info(std::string(kTag) + "Not connected, waiting...");
  if (_client && !_client->IsConnected()) _client->ConnectUsingSettings();
}

void NetServicesProvider::OnJoinedRoom() {
  _sceneLoader->SwitchToSceneWithNet();
  _onSuccessfulJoinRoom.Invoke();
}

void NetServicesProvider::OnLeftRoom() {
  _onExitRoom.Invoke();
  if (_client) _client->Disconnect();
}

void NetServicesProvider::OnCreateRoomFailed(const std::string& message) {
  _fadeService->Hide();
  _onFailCreateRoom.Invoke(message);
}

void NetServicesProvider::OnJoinRoomFailed(const std::string& message) {
  _fadeService->Hide();
  _onFailJoinRoom.Invoke(message);
}

}  // namespace Game::Scripts::CustomNet
