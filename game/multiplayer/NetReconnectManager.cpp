/*
 * Brings a lost connection back when asked to, and switches the client's time-out, keep-alive and
 * send rate between play and ads. A reconnect runs as one routine: it waits a growing delay, asks
 * the client to rejoin or connect, then polls until the connection is up or the try times out. The
 * flag _isReconnecting admits one run at a time and also tells the routine that it was cancelled.
 * A run that is not cancelled ends in Succeed or Fail, which hide the overlay and raise the
 * matching event.
 */
#include "game/multiplayer/NetReconnectManager.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/TextFormatter.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkSession.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/LocalizationManager.h"

using Engine::Net::DisconnectCause;
using Engine::Net::NetworkClient;

// The type, its fields and its two callable methods are registered as a side effect of
// initialising this constant.
const bool NetReconnectManager::registered = Engine::TypeBuilder<NetReconnectManager>("NetReconnectManager")
                                                 .Base<Engine::Behaviour>()
                                                 .Field("maxReconnectAttempts",
                                                        &NetReconnectManager::maxReconnectAttempts)
                                                 .Field("reconnectDelay", &NetReconnectManager::reconnectDelay)
                                                 .Field("reconnectDelayMultiplier",
                                                        &NetReconnectManager::reconnectDelayMultiplier)
                                                 .Field("reconnectingUI", &NetReconnectManager::reconnectingUI)
                                                 .Field("statusText", &NetReconnectManager::statusText)
                                                 .Field("showDebugLogs", &NetReconnectManager::showDebugLogs)
                                                 .Method("ManualReconnect", &NetReconnectManager::ManualReconnect)
                                                 .Method("CancelReconnect", &NetReconnectManager::CancelReconnect)
                                                 .Done();

namespace {
// Looked up on each use and not cached, because the session's client can change or be absent;
// callers must handle null.
NetworkClient* Client() { return Engine::Net::NetworkSession::CurrentClient(); }
}  // namespace

bool NetReconnectManager::IsConnected() const {
  const NetworkClient* client = Client();
  return client && client->IsConnected();
}

float NetReconnectManager::DelayBefore(int attempt) const {
  // Attempts count from 1, so the first waits exactly reconnectDelay. With a delay of 2 s and a
  // multiplier of 1.5, the waits are 2, 3 and 4.5 s.
  return reconnectDelay * std::pow(reconnectDelayMultiplier, static_cast<float>(attempt - 1));
}

// --- lifecycle ---

void NetReconnectManager::Awake() {
  if (reconnectingUI) reconnectingUI->SetActive(false);
}

void NetReconnectManager::Start() {
  // The delegates are kept in members so that OnDestroy can remove the very ones added here.
  _adShown = {this, &NetReconnectManager::ApplyAdSettings};
  _adClosed = {this, &NetReconnectManager::ApplyReconnectionSettings};
  ORBEX::AdsManager::OnInterstitialShown().Add(_adShown);
  ORBEX::AdsManager::OnInterstitialClosed().Add(_adClosed);
  if (NetworkClient* client = Client()) {
    _listened = client;
    _disconnected = client->Disconnected.Add([this](DisconnectCause cause) { OnDisconnected(cause); });
  }
  ApplyReconnectionSettings();
}

void NetReconnectManager::OnDestroy() {
  // The delegates are still empty if Start never ran, and then there is nothing to remove.
  if (_adShown) ORBEX::AdsManager::OnInterstitialShown().Remove(_adShown);
  if (_adClosed) ORBEX::AdsManager::OnInterstitialClosed().Remove(_adClosed);
  // The session forgets a client before it goes; one that is no longer the run's is gone.
  if (_listened && _listened == Client()) _listened->Disconnected.Remove(_disconnected);
  _listened = nullptr;
}

// Serves both as the setup at start and as the answer to a closed ad, so it sets every value that
// ApplyAdSettings changes. Running in the background is switched on for the application even when
// there is no client.
void NetReconnectManager::ApplyReconnectionSettings() {
  Engine::Application::SetRunInBackground(true);
  NetworkClient* client = Client();
  if (!client) return;
  client->SetRunInBackground(true);
  client->SetDisconnectTimeout(kPlayDisconnectTimeout);
  client->SetKeepAliveInBackground(kPlayKeepAlive);
  client->SetSendRate(kPlaySendRate);
}

void NetReconnectManager::ApplyAdSettings() {
  NetworkClient* client = Client();
  if (!client) return;
  client->SetDisconnectTimeout(kAdDisconnectTimeout);
  client->SetKeepAliveInBackground(kAdKeepAlive);
  client->SetSendRate(kAdSendRate);
}

// --- reconnecting ---

void NetReconnectManager::ManualReconnect() {
  Info("Manual reconnect triggered");
  if (_isReconnecting) {
    Info("Already reconnecting");
    return;
  }
  StartReconnect();
}

void NetReconnectManager::StartReconnect() {
  if (_isReconnecting) {
    Info("Already reconnecting...");
    return;
  }
  // The state is set before the event and the routine. A listener that asks for another reconnect
  // is then refused, and one that cancels clears the flag, so the routine ends without a try.
  _reconnectAttempts = 0;
  _isReconnecting = true;
  ShowOverlay(true);
  SetStatus(ORBEX::LocalizationManager::GetString(kReconnectingKey, "Reconnecting..."));
  OnReconnectStarted.Invoke();
  StartRoutine(ReconnectRoutine());
}

// Stops every routine of this component, and raises neither the success nor the failure event.
void NetReconnectManager::CancelReconnect() {
  Info("Reconnect cancelled by user");
  _isReconnecting = false;
  StopAllRoutines();
  ShowOverlay(false);
}

// Only records and reports the loss; it starts no reconnect. The cause is kept for the log line in
// Fail, and a later loss replaces it.
void NetReconnectManager::OnDisconnected(DisconnectCause cause) {
  _lastDisconnectCause = cause;
  Warn(std::string("Disconnected: ") + Engine::Net::DisconnectCauseName(cause));
  OnDisconnectedEvent.Invoke(cause);
}

Engine::Routine NetReconnectManager::ReconnectRoutine() {
  Info(Engine::TextFormatter::Format("Starting reconnection attempt {0}/{1}", _reconnectAttempts + 1,
                                     maxReconnectAttempts));
  // With a maximum of zero or less the loop is skipped and the run goes straight to Fail.
  while (_reconnectAttempts < maxReconnectAttempts && _isReconnecting) {
    ++_reconnectAttempts;
    SetStatus(Engine::TextFormatter::Format(ORBEX::LocalizationManager::GetString(kReconnectAttemptKey,
                                                                                  "Reconnecting... Attempt {0}/{1}"),
                                            _reconnectAttempts, maxReconnectAttempts));
    const float delay = DelayBefore(_reconnectAttempts);
    Info(Engine::TextFormatter::Format("Waiting {0:F1}s before reconnect attempt...", delay));
    co_await Engine::Wait::Seconds(delay);
    if (IsConnected()) {
      // Connected meanwhile (or never lost): that is what the routine is for.
      Info("Already connected");
      Succeed();
      co_return;
    }
    Info("Attempting ReconnectAndRejoin...");
    // The plain connect is used only when the client refuses to rejoin. With no client neither
    // call is made, and the try runs out in the polls below.
    if (NetworkClient* client = Client(); client && !client->ReconnectAndRejoin()) {
      Info("ReconnectAndRejoin returned false, trying ConnectUsingSettings...");
      client->ConnectUsingSettings();
    }
    // A look before each poll's wait and one after the last.
    const int polls = static_cast<int>(std::lround(kTryTimeout / kPollInterval));
    // With a 10 s limit polled every 0.5 s, for example, there are 20 waits and 21 looks. Rounding
    // keeps a quotient just under 20 from being cut to 19.
    for (int poll = 0; poll <= polls; ++poll) {
      if (IsConnected()) {
        Info("Connection established!");
        Succeed();
        co_return;
      }
      if (poll < polls) co_await Engine::Wait::Seconds(kPollInterval);
    }
    Warn(Engine::TextFormatter::Format("Reconnect attempt {0} failed (timeout)", _reconnectAttempts));
  }
  // A cleared flag here means the run was cancelled, which is not a failure, so no error is logged
  // and no event raised.
  if (!_isReconnecting) co_return;
  Error("Max reconnect attempts reached. Giving up.");
  Fail();
}

void NetReconnectManager::Succeed() {
  Info("Reconnection successful!");
  // Cleared before the event, so a listener may start a new reconnect from inside it.
  _isReconnecting = false;
  _reconnectAttempts = 0;
  ShowOverlay(false);
  OnReconnectSuccess.Invoke();
}

void NetReconnectManager::Fail() {
  Error("Reconnection failed!");
  // As in Succeed, the flag is cleared before the event. The attempt count is left as it is, since
  // StartReconnect resets it.
  _isReconnecting = false;
  ShowOverlay(false);
  Info(std::string("Show disconnect UI for cause: ") + Engine::Net::DisconnectCauseName(_lastDisconnectCause));
  OnReconnectFailed.Invoke();
}

// --- overlay and logs ---

void NetReconnectManager::ShowOverlay(bool shown) {
  // The overlay is optional; without one the reconnect runs the same, only unseen.
  if (reconnectingUI) reconnectingUI->SetActive(shown);
}

void NetReconnectManager::SetStatus(const std::string& text) {
  if (statusText) statusText->SetText(text);
}

void NetReconnectManager::Info(const std::string& message) const {
  if (showDebugLogs) Engine::Log::Info(kTag + message);
}

void NetReconnectManager::Warn(const std::string& message) const {
  if (showDebugLogs) Engine::Log::Warning(kTag + message);
}

// Unlike information and warnings, errors are written even when showDebugLogs is off.
void NetReconnectManager::Error(const std::string& message) const { Engine::Log::Error(kTag + message); }
