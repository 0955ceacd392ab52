#pragma once
// NetCallbackReserver: the connection keeper. One instance for the whole run (it survives
// scene loads) receives the network client's connection, lobby and room callbacks and
// forwards the lobby and room ones to the rooms service. Around them it:
//   - keeps the connection settings for normal play and for the time an interstitial shows
//     (longer keep-alive and time-out, lower send and serialization rates);
//   - marks on the wire that the local player ("IsWatchingAd") and, for the master client,
//     the room ("MasterWatchingAd") is watching an ad;
//   - retries a lost connection up to maxReconnectAttempts times, one routine at a time;
//     a loss during an ad is answered once the ad closes;
//   - hands the master role on when the master's app loses focus;
//   - when play cannot go on, shows the message panel for displayDuration and returns to
//     MainMenu.
// It stays out of a client the game has not used through the rooms service (the engine's
// own net steps drive such a client alone).
//
// Waits run in scaled game time (they stand still at time scale 0); the panel fades in
// unscaled time. Everything runs on the main thread.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/net/DisconnectCause.h"
#include "engine/net/ErrorCode.h"
#include "engine/net/NetworkPlayer.h"
#include "engine/net/PropertyValue.h"
#include "engine/net/RoomInfo.h"
#include "engine/tween/Tween.h"

namespace Engine::Net {
class NetworkClient;
}
namespace Engine::UI {
class CanvasGroup;
class Text;
}  // namespace Engine::UI
namespace Game::Scripts::Infrastructure {
class IChooseNameService;
class ISceneLoaderService;
}  // namespace Game::Scripts::Infrastructure

namespace Game::Scripts::CustomNet {

class NetServicesProvider;

class NetCallbackReserver final : public Engine::Behaviour {
 public:
  static constexpr const char* kTag = "[Net] ";
  static constexpr const char* kIsWatchingAd = "IsWatchingAd";
  static constexpr const char* kMasterWatchingAd = "MasterWatchingAd";
  static constexpr int kNormalSendRate = 20;           // per s
  static constexpr int kNormalSerializationRate = 10;  // per s
  static constexpr int kAdSendRate = 10;               // per s: halved while nobody plays on this device
  static constexpr int kAdSerializationRate = 5;       // per s
  static constexpr float kReconnectAnswerSeconds = 5;  // s a try is given before the next

  // Text table keys of the panel's messages.
  static constexpr const char* kServerFullKey = "net_server_full";
  static constexpr const char* kAuthenticationFailedKey = "net_authentication_failed";
  static constexpr const char* kConnectionTerminatedKey = "net_connection_terminated";
  static constexpr const char* kConnectionLostKey = "net_connection_lost";

  // --- settings (scene data) ---
  int normalDisconnectTimeout = 120000;  // ms
  int normalKeepAlive = 80;              // s in the background
  int adDisconnectTimeout = 90000;       // ms
  int adKeepAlive = 90;                  // s in the background
  int maxReconnectAttempts = 3;
  float reconnectDelay = 2;   // s before each try
  float displayDuration = 2;  // s the message shows before the menu
  float fadeDuration = 0.3f;  // s of the panel's fades
  Engine::Ref<Engine::UI::CanvasGroup> connectionLostPanel;
  Engine::Ref<Engine::UI::Text> messageText;

  // Raised when the lobby is joined / when the keeper gives the connection up.
  Engine::Event<> OnFoolConnected;
  Engine::Event<> OnConnectionFailed;

  // The services; a null name service only means a name chosen later is not sent.
  void Construct(std::shared_ptr<NetServicesProvider> netServicesProvider,
                 std::shared_ptr<Infrastructure::IChooseNameService> chooseNameService,
                 std::shared_ptr<Infrastructure::ISceneLoaderService> sceneLoaderService);
  // Scene injection: as Construct, with the name service when the container has one.
  void InjectServices(std::shared_ptr<NetServicesProvider> netServicesProvider,
                      std::shared_ptr<Infrastructure::ISceneLoaderService> sceneLoaderService);

  // --- the client's callbacks ---
  void OnConnected();
  void OnConnectedToMaster();
  void OnJoinedLobby();
  void OnRoomListUpdate(const std::vector<Engine::Net::RoomInfo>& list);
  void OnCreatedRoom();
  void OnJoinedRoom();
  void OnLeftRoom();
  void OnCreateRoomFailed(Engine::Net::ErrorCode code, const std::string& message);
  void OnJoinRoomFailed(Engine::Net::ErrorCode code, const std::string& message);
  void OnPlayerPropertiesUpdate(const Engine::Net::NetworkPlayer& player, const Engine::Net::PropertyTable& changed);
  void OnMasterClientSwitched(const Engine::Net::NetworkPlayer& newMaster);
  void OnDisconnected(Engine::Net::DisconnectCause cause);

  // --- app hooks ---
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;

  // --- ad hooks ---
  void OnAdStarted();
  void OnAdFinished();

  // The disconnects a reconnect may mend; every other one ends the connection for good.
  [[nodiscard]] static bool ShouldAutoReconnect(Engine::Net::DisconnectCause cause);
  [[nodiscard]] static std::string GetDisconnectMessage(Engine::Net::DisconnectCause cause);

  Engine::Routine ShowDisconnectMessageAndReload(Engine::Net::DisconnectCause cause);
  void HideConnectionLostPanel();

  bool IsWatchingAd() const { return _isWatchingAd; }
  bool IsReconnecting() const { return _reconnect.IsRunning(); }
  int ReconnectAttempts() const { return _reconnectAttempts; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  enum class Settings { Normal, Ad };
  enum class ReconnectKind { AfterLoss, AfterAd };

  Engine::Net::NetworkClient* Client() const;
  bool Serving() const;  // the game plays through the rooms service on this client
  void ApplySettings(Settings set);
  void ListenToClient();
  void StopListeningToClient();
  void BecomeNewMaster();
  void CheckMasterTransfer();
  void HandOffMaster();
  void StartReconnect(ReconnectKind kind);
  Engine::Routine ReconnectRoutine(ReconnectKind kind);
  void GiveUp(const char* log);
  void StartMessage(Engine::Net::DisconnectCause cause);
  void StopFade();

  std::shared_ptr<NetServicesProvider> _netServicesProvider;
  std::shared_ptr<Infrastructure::IChooseNameService> _chooseNameService;
  std::shared_ptr<Infrastructure::ISceneLoaderService> _sceneLoaderService;
  Engine::Net::NetworkClient* _listened = nullptr;  // the run's client; outlives the keeper

  bool _isWatchingAd = false;
  bool _wasDisconnectedDuringAd = false;
  std::string _lastRoomName;
  int _reconnectAttempts = 0;
  std::optional<int> _originalMasterActorNumber;
  // A disconnect this keeper asked for (the master leaving on pause): its callback is the
  // echo of a loss already answered, not a new one.
  bool _selfDisconnect = false;
  Engine::RoutineHandle _reconnect;
  Engine::Tween _fadeTween;

  Engine::Delegate<void(const std::string&)> _nameChosen;
  Engine::Delegate<void()> _adStarted, _adFinished;
  Engine::Delegate<void()> _connected, _connectedToMaster, _joinedLobby, _createdRoom, _joinedRoom, _leftRoom;
  Engine::Delegate<void(const std::vector<Engine::Net::RoomInfo>&)> _roomList;
  Engine::Delegate<void(Engine::Net::ErrorCode, const std::string&)> _createFailed, _joinFailed;
  Engine::Delegate<void(const Engine::Net::NetworkPlayer&, const Engine::Net::PropertyTable&)> _playerProps;
  Engine::Delegate<void(const Engine::Net::NetworkPlayer&)> _masterSwitched;
  Engine::Delegate<void(Engine::Net::DisconnectCause)> _disconnected;
};

}  // namespace Game::Scripts::CustomNet
