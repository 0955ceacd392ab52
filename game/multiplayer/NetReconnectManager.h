#pragma once
// NetReconnectManager: a reconnect component a scene may carry beside the connection keeper.
// It hears the network client's disconnects (and only reports them), keeps the client's
// time-out and keep-alive fit for play and for the time an interstitial shows, and offers a
// reconnect routine with growing waits (2, 3, 4.5 s with the defaults), each try polled for
// 10 s, while an overlay with a status line shows. Nothing starts it but ManualReconnect,
// which a control in the scene calls. A client that is connected when a try comes counts as
// reconnected.
//
// Waits run in scaled game time. Information and warnings are logged only with
// showDebugLogs, errors always. Main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/net/DisconnectCause.h"

namespace Engine {
class GameObject;
}
namespace Engine::Net {
class NetworkClient;
}
namespace Engine::UI {
class Text;
}

class NetReconnectManager final : public Engine::Behaviour {
 public:
  static constexpr const char* kTag = "[Reconnect] ";
  // The sets of client values; keep-alive and send rates are the connection keeper's.
  static constexpr int kPlayDisconnectTimeout = 30000;  // ms
  static constexpr int kPlayKeepAlive = 80;             // s in the background
  static constexpr int kPlaySendRate = 20;              // per s
  static constexpr int kAdDisconnectTimeout = 90000;    // ms: an interstitial can run long
  static constexpr int kAdKeepAlive = 90;               // s in the background
  static constexpr int kAdSendRate = 10;                // per s: nobody plays on this device meanwhile
  static constexpr float kPollInterval = 0.1f;          // s between looks at the client
  static constexpr float kTryTimeout = 10;              // s a try is given, counted in polls
  // Text table keys of the status line.
  static constexpr const char* kReconnectingKey = "net_reconnecting";
  static constexpr const char* kReconnectAttemptKey = "net_reconnect_attempt";  // {0}/{1}: try, tries

  // --- settings (scene data) ---
  int maxReconnectAttempts = 3;
  float reconnectDelay = 2;  // s before the first try
  float reconnectDelayMultiplier = 1.5f;
  Engine::Ref<Engine::GameObject> reconnectingUI;
  Engine::Ref<Engine::UI::Text> statusText;
  bool showDebugLogs = true;

  Engine::Event<> OnReconnectStarted;
  Engine::Event<> OnReconnectSuccess;
  Engine::Event<> OnReconnectFailed;
  Engine::Event<Engine::Net::DisconnectCause> OnDisconnectedEvent;

  bool IsConnected() const;
  bool IsReconnecting() const { return _isReconnecting; }
  int ReconnectAttempts() const { return _reconnectAttempts; }

  void ManualReconnect();
  void StartReconnect();
  void CancelReconnect();
  // The client's disconnect callback: remembered and reported, never answered by itself.
  void OnDisconnected(Engine::Net::DisconnectCause cause);

  // The wait before the try of this number (1 for the first).
  float DelayBefore(int attempt) const;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ApplyReconnectionSettings();
  void ApplyAdSettings();
  Engine::Routine ReconnectRoutine();
  void Succeed();
  void Fail();
  void ShowOverlay(bool shown);
  void SetStatus(const std::string& text);
  void Info(const std::string& message) const;
  void Warn(const std::string& message) const;
  void Error(const std::string& message) const;

  int _reconnectAttempts = 0;
  bool _isReconnecting = false;
  Engine::Net::DisconnectCause _lastDisconnectCause = Engine::Net::DisconnectCause::None;
  Engine::Net::NetworkClient* _listened = nullptr;  // the run's client; outlives this component
  Engine::Delegate<void()> _adShown, _adClosed;
  Engine::Delegate<void(Engine::Net::DisconnectCause)> _disconnected;
};
