#pragma once
// NetworkClient: the game's connection to the room server, or a room of one in offline mode.
//
// All calls and all callbacks belong to the main thread. The client serves its ENet host
// from a BeginFrame stage handler; every callback below is raised there, in the order the
// server's messages arrived, so requests made inside a callback are answered in a later frame.
//
// Networked objects: Instantiate asks the instantiate hook for the local object (a template
// by resource path at a pose), gives it a NetworkView owned by the local player and tells the
// room, whose clients (and late joiners) make their copies through their own hooks. Copies of
// other players' objects survive this client's scene loads. Views of a player who leaves for
// good are destroyed; leaving the room destroys every networked object.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/net/DisconnectCause.h"
#include "engine/net/ErrorCode.h"
#include "engine/net/NetworkClientState.h"
#include "engine/net/NetworkRoom.h"
#include "engine/net/NetworkSettings.h"
#include "engine/net/NetworkView.h"
#include "engine/net/PacedSendQueue.h"
#include "engine/net/RoomInfo.h"
#include "engine/net/RoomOptions.h"

struct _ENetHost;
struct _ENetPeer;

namespace Engine {
class GameObject;
}

namespace Engine::Net {

class ChallengedConnect;
class EmbeddedServer;
class FragmentJoiner;
class MessageReader;
class MessageWriter;

class NetworkClient {
 public:
  // Makes the local object of a networked instantiation; null when the template is missing.
  // Without a hook the client instantiates the template at the resource path.
  using InstantiateHook =
      std::function<GameObject*(const std::string& resourcePath, Vector3 position, Quaternion rotation)>;

  explicit NetworkClient(NetworkSettings settings = {});
  ~NetworkClient();
  NetworkClient(const NetworkClient&) = delete;
  NetworkClient& operator=(const NetworkClient&) = delete;

  // --- connection ---
  bool ConnectUsingSettings();
  bool ConnectToRegion(const std::string& region);
  bool ConnectToAddress(const std::string& address);  // "host:port"
  bool Reconnect();                                   // to the last address
  bool ReconnectAndRejoin();                          // to the last address, then back into the last room
  void Disconnect();
  bool IsConnected() const {
    return _state != NetworkClientState::Disconnected && _state != NetworkClientState::Connecting;
  }
  bool IsConnectedAndReady() const;
  bool InLobby() const { return _state == NetworkClientState::InLobby; }
  bool InRoom() const { return _state == NetworkClientState::InRoom; }
  NetworkClientState State() const { return _state; }
  const std::string& NickName() const { return _nickName; }
  void SetNickName(std::string name) { _nickName = std::move(name); }
  const NetworkSettings& Settings() const { return _settings; }
  void SetSettings(const NetworkSettings& settings) { _settings = settings; }
  void SetDisconnectTimeout(int milliseconds);
  // The connection lives this long while the app is in the background, then drops as a
  // client time-out (the server hears silence), as a phone's suspended app would.
  void SetKeepAliveInBackground(int seconds) { _settings.KeepAliveInBackgroundS = seconds; }
  // The time-out and the send rate go to the server too: it waits that long for this client
  // and sends it the others' view updates at that rate. This client's own messages wait for
  // the ticks of its send rate and leave together.
  void SetSendRate(int perSecond);
  void SetSerializationRate(int perSecond) { _settings.SerializationRate = perSecond > 0 ? perSecond : 1; }
  void SetRunInBackground(bool run) { _settings.RunInBackground = run; }
  // Offline mode: no server; a created room is a room of one whose local player owns all.
  bool OfflineMode() const { return _offline; }
  void SetOfflineMode(bool offline);
  // The in-process server this client started (null when it found one answering).
  EmbeddedServer* Embedded() const { return _embedded.get(); }

  // --- lobby ---
  bool JoinLobby();
  const std::vector<RoomInfo>& RoomList() const { return _roomList; }

  // --- rooms ---
  bool CreateRoom(const std::string& name, const RoomOptions& options = {});
  bool JoinRoom(const std::string& name, const std::string& password = "");
  // Loads a level by scene name on this client only: players' scenes are not kept in step,
  // so every client loads its own (wait for it with the scene layer's loaded event).
  bool LoadLevel(const std::string& sceneName);
  bool RejoinRoom(const std::string& name);
  bool JoinRandomRoom();
  bool LeaveRoom(bool becomeInactive = false);
  const NetworkRoom* CurrentRoom() const { return InRoom() ? &_room : nullptr; }
  int LocalActorNumber() const { return _localActor; }
  const NetworkPlayer* LocalPlayer() const { return InRoom() ? _room.FindPlayer(_localActor) : nullptr; }
  bool IsMasterClient() const { return InRoom() && _room.MasterClientId == _localActor; }
  const NetworkPlayer* MasterClient() const { return InRoom() ? _room.FindPlayer(_room.MasterClientId) : nullptr; }
  bool SetMasterClient(int actor);
  bool SetLocalPlayerProperties(const PropertyTable& changes);
  bool SetRoomProperties(const PropertyTable& changes);
  // The local player's properties, also before a room (sent when joining one).
  const PropertyTable& LocalPlayerProperties() const { return _localProperties; }

  // --- networked objects ---
  void SetInstantiateHook(InstantiateHook hook) { _instantiateHook = std::move(hook); }
  GameObject* Instantiate(const std::string& resourcePath, Vector3 position, Quaternion rotation,
                          PropertyArray data = {});
  bool Destroy(NetworkView* view);
  NetworkView* FindView(int viewId) const;
  // Registers a view placed in the level (not instantiated): ids below kViewIdsPerActor,
  // owned by the master client.
  void RegisterSceneView(NetworkView* view, int viewId);
  bool SendRpc(NetworkView& view, const std::string& method, RpcTarget target, int targetActor, PropertyArray arguments,
               bool buffered);

  // --- callbacks (main thread, from the frame's dispatch) ---
  Event<> Connected;
  Event<> ConnectedToMaster;
  Event<> JoinedLobby;
  Event<const std::vector<RoomInfo>&> RoomListUpdated;
  Event<> CreatedRoom;
  Event<> JoinedRoom;
  Event<> LeftRoom;
  Event<ErrorCode, const std::string&> CreateRoomFailed;
  Event<ErrorCode, const std::string&> JoinRoomFailed;
  Event<const NetworkPlayer&> PlayerEntered;
  Event<const NetworkPlayer&> PlayerLeft;
  Event<const NetworkPlayer&, const PropertyTable&> PlayerPropertiesUpdated;
  Event<const PropertyTable&> RoomPropertiesUpdated;
  Event<const NetworkPlayer&> MasterClientSwitched;
  Event<DisconnectCause> Disconnected;

  // A view being destroyed tells its client to forget it. One of the local player's own
  // objects that goes some other way than Destroy (with its scene, say) is gone for the room
  // too, so the others' copies do not stay behind.
  void ForgetView(int viewId);
  // Serves the host and raises the callbacks; the stage handler calls it every frame.
  void Dispatch();
  // Messages waiting for the next send tick; a disconnect drops them.
  std::size_t QueuedMessages() const { return _outgoing.Size(); }
  // Bytes this client's host sent and received (for the benchmarks).
  std::uint64_t SentBytes() const;
  std::uint64_t ReceivedBytes() const;

 private:
  bool BeginConnect(const std::string& address);
  void OpenTransport();
  void CloseTransport();
  void Service();
  void OnReceive(const std::uint8_t* data, std::size_t size);
  bool ReadRoomListPage(const MessageReader& m);
  void Handle(const MessageReader& m);
  bool ReadSnapshot(const MessageReader& m);
  void ReadPlayerInto(const NetworkPlayer& player);
  void OnTransportLost(DisconnectCause cause);
  void SendViewUpdates();
  void SendConnectionSettings();
  bool OutlivedKeepAlive();
  void Send(const MessageWriter& message, bool reliable = true);
  void FlushOutgoing();
  void Queue(std::function<void()> callback) { _queue.push_back(std::move(callback)); }
  void EnterOfflineRoom(const std::string& name, const RoomOptions& options);
  void ClearRoom();
  NetworkView* MakeObject(int viewId, int owner, const std::string& path, Vector3 position, Quaternion rotation);
  void RemoveView(int viewId);
  void RunRpc(int sender, int viewId, const std::string& method, const PropertyArray& arguments);
  double Now() const;

  NetworkSettings _settings;
  NetworkClientState _state = NetworkClientState::Disconnected;
  bool _offline = false;
  std::string _nickName;
  std::string _rejoinToken;  // identifies this client to the server across reconnects; never shown
  std::string _address;      // last "host:port"
  std::string _host;
  std::uint16_t _port = 0;
  bool _rejoinAfterConnect = false;
  bool _triedEmbedded = false;
  bool _disconnectRequested = false;
  NetworkClientState _stateBeforeJoin = NetworkClientState::ConnectedToMaster;
  double _connectDeadline = 0;     // real s
  double _disconnectDeadline = 0;  // real s
  double _nextViewUpdate = 0;      // unscaled game s
  double _backgroundSince = -1;    // unscaled game s; negative while in the foreground

  _ENetHost* _enetHost = nullptr;
  _ENetPeer* _peer = nullptr;
  std::unique_ptr<ChallengedConnect> _connect;
  std::unique_ptr<FragmentJoiner> _fragments;
  std::unique_ptr<EmbeddedServer> _embedded;
  PacedSendQueue _outgoing;

  std::vector<RoomInfo> _roomList;
  std::vector<RoomInfo> _roomListPages;  // pages of the list being received
  int _roomListNumber = 0;
  int _roomListNextPage = 0;
  NetworkRoom _room;
  std::string _lastRoomName;
  int _localActor = 0;
  PropertyTable _localProperties;
  int _nextViewNumber = 1;
  std::map<int, Ref<NetworkView>> _views;
  InstantiateHook _instantiateHook;

  std::vector<std::function<void()>> _queue;
  int _stageHandler = 0;
};

}  // namespace Engine::Net
