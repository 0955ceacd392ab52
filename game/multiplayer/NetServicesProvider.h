#pragma once
// NetServicesProvider: the game's entry to the real-time networking service for everything
// before a level: connecting with the player's name, moving to a region, joining the lobby,
// keeping the last room list, creating rooms (online, or the hidden offline room of single
// play), joining by name (with the typed password, which the room server checks) or at
// random, and switching to the tower level once any room is joined. It also loads levels on
// this client (players' scenes are not kept in step).
//
// The room list is pushed to listeners at most once per "RoomUpdateTimer" interval (10 s): the
// first list of the run goes out at once, later ones are stored until the timer reopens the
// gate (armed by Init) or OnUrgentRoomListUpdate pushes the stored one.
//
// Requests whose room name is shorter than NetExtensions::MIN_ROOM_NAME_LENGTH never reach
// the network: they log a warning and raise the matching failure with kNameTooShortMessage.
//
// The client is the run's (Engine::Net::NetworkSession) when the provider is made. Once the
// game has made a connection or room request through it, the provider listens to the
// client's connection, lobby and room callbacks itself and calls the handlers below; a keeper
// that forwards them instead calls StopListening first.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/net/ErrorCode.h"
#include "engine/net/RoomInfo.h"
#include "game/multiplayer/INetConnectionService.h"
#include "game/multiplayer/INetFaillsService.h"
#include "game/multiplayer/INetLevelLoader.h"
#include "game/multiplayer/IRoomCallbacksService.h"
#include "game/multiplayer/IRoomsListService.h"

namespace Engine {
class SignalBus;
}
namespace Engine::Net {
class NetworkClient;
}
namespace Game::Scripts::Infrastructure {
class IFadeService;
class ISceneLoaderService;
class ITimeTrackService;
}  // namespace Game::Scripts::Infrastructure
namespace Game::Scripts::Infrastructure::Signals {
struct TimeTrackCompletedSignal;
}

namespace Game::Scripts::CustomNet {

class NetServicesProvider final : public INetLevelLoader,
                                  public INetConnectionService,
                                  public IRoomCallbacksService,
                                  public INetFaillsService,
                                  public IRoomsListService {
 public:
  static constexpr const char* TimerName = "RoomUpdateTimer";
  static constexpr int kIntervalSeconds = 10;
  static constexpr int kPlayerTtlMs = 120000;
  static constexpr int kRandomRoomMaxPlayers = 4;
  static constexpr const char* kNameTooShortMessage = "The room name is too short";

  NetServicesProvider(std::shared_ptr<Infrastructure::ISceneLoaderService> sceneLoader,
                      std::shared_ptr<Infrastructure::ITimeTrackService> timeTrackService,
                      std::shared_ptr<Engine::SignalBus> signalBus,
                      std::shared_ptr<Infrastructure::IFadeService> fadeService);
  ~NetServicesProvider() override;
  NetServicesProvider(const NetServicesProvider&) = delete;
  NetServicesProvider& operator=(const NetServicesProvider&) = delete;

  // --- INetLevelLoader ---
  bool LoadLevel(const std::string& sceneName) override;

  // --- requests ---
  // Leaves offline mode (single play) first: connecting means playing online.
  bool TryConnect(const std::string& nickname) override;
  void SetName(const std::string& name);
  void ChooseNameHandle(const std::string& name) { SetName(name); }
  // A client already connecting or connected keeps that connection.
  void RegionConnectRequestHandle(const std::string& region);
  // False when refused before the network (short name, no client, the client refused).
  bool JoinRoomRequestHandle(const std::string& roomName, const std::string& password = "");
  bool CreateRoomRequestHandle(const std::string& roomName, int maxPlayers, const std::string& password, bool isOnline);
  void JoinRandomRoom();
  // Ordinal, case-sensitive: true also before any list arrived.
  bool IsUniqueName(const std::string& roomName) const;
  const std::vector<Engine::Net::RoomInfo>& Rooms() override { return _rooms; }
  void OnUrgentRoomListUpdate();
  // Arms the push gate's timer (it lives in the progress record, so the progress must be
  // loaded). Runs on the first connection to the master server unless run before; once.
  void Init();
  void OnTimerCompleted(const Infrastructure::Signals::TimeTrackCompletedSignal& signal);

  // --- handlers of the client's callbacks ---
  void ConnectionToMasterHandle();
  void OnRoomListUpdate(const std::vector<Engine::Net::RoomInfo>& list);
  void OnCreatedRoom();
  void OnJoinedRoom();
  void OnLeftRoom();
  void OnCreateRoomFailed(const std::string& message);
  void OnJoinRoomFailed(const std::string& message);
  void StopListening();

  // --- events ---
  void AddOnSuccessfulJoinRoom(RoomHandler handler) override { _onSuccessfulJoinRoom.Add(std::move(handler)); }
  void RemoveOnSuccessfulJoinRoom(const RoomHandler& handler) override { _onSuccessfulJoinRoom.Remove(handler); }
  void AddOnSuccessfulCreateRoom(RoomHandler handler) override { _onSuccessfulCreateRoom.Add(std::move(handler)); }
  void RemoveOnSuccessfulCreateRoom(const RoomHandler& handler) override { _onSuccessfulCreateRoom.Remove(handler); }
  void AddOnExitRoom(RoomHandler handler) override { _onExitRoom.Add(std::move(handler)); }
  void RemoveOnExitRoom(const RoomHandler& handler) override { _onExitRoom.Remove(handler); }
  void AddOnFailJoinRoom(FailHandler handler) override { _onFailJoinRoom.Add(std::move(handler)); }
  void RemoveOnFailJoinRoom(const FailHandler& handler) override { _onFailJoinRoom.Remove(handler); }
  void AddOnFailCreateRoom(FailHandler handler) override { _onFailCreateRoom.Add(std::move(handler)); }
  void RemoveOnFailCreateRoom(const FailHandler& handler) override { _onFailCreateRoom.Remove(handler); }
  void AddOnRoomsListChange(RoomsHandler handler) override { _onRoomsListChange.Add(std::move(handler)); }
  void RemoveOnRoomsListChange(const RoomsHandler& handler) override { _onRoomsListChange.Remove(handler); }

  Engine::Net::NetworkClient* Client() const { return _client; }
  // The game has made a connection or room request through the provider.
  bool Engaged() const { return _engaged; }

 private:
  void Listen();
  bool HasClient(const char* request);  // and marks the provider as used
  void PushRooms();

  std::shared_ptr<Infrastructure::ISceneLoaderService> _sceneLoader;
  std::shared_ptr<Infrastructure::ITimeTrackService> _timeTrackService;
  std::shared_ptr<Engine::SignalBus> _signalBus;
  std::shared_ptr<Infrastructure::IFadeService> _fadeService;
  Engine::Net::NetworkClient* _client = nullptr;  // the run's; outlives the provider or is cleared first

  std::vector<Engine::Net::RoomInfo> _rooms;
  bool _hasRooms = false;
  bool _isRoomListReady = true;
  bool _initialized = false;
  bool _listening = false;
  bool _engaged = false;

  Engine::Event<> _onSuccessfulJoinRoom, _onSuccessfulCreateRoom, _onExitRoom;
  Engine::Event<const std::string&> _onFailJoinRoom, _onFailCreateRoom;
  Engine::Event<const std::vector<Engine::Net::RoomInfo>&> _onRoomsListChange;

  Engine::Delegate<void()> _onConnectedToMaster, _onCreatedRoom, _onJoinedRoom, _onLeftRoom;
  Engine::Delegate<void(const std::vector<Engine::Net::RoomInfo>&)> _onRoomList;
  Engine::Delegate<void(Engine::Net::ErrorCode, const std::string&)> _onCreateFailed, _onJoinFailed;
};

}  // namespace Game::Scripts::CustomNet
