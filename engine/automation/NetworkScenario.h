#pragma once
// NetworkScenario: what the net steps of a scenario work with: the run's network client (set
// by the host that made it), the remote calls that RpcRecorder components received, and the
// client's last refusal or disconnect, so a failing step can say why.
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/net/DisconnectCause.h"
#include "engine/net/ErrorCode.h"
#include "engine/net/NetworkClient.h"

namespace Engine::Automation {

struct ReceivedRpc {
  std::string Method;
  int SenderActor = 0;
  int ViewId = 0;
  std::vector<std::string> Arguments;  // as text (see NetworkScenario::ValueText)
};

class NetworkScenario : public RuntimeSystem {
 public:
  static NetworkScenario& Current() { return Runtime::Current().GetSystem<NetworkScenario>(); }

  // The client the net steps drive; null forgets it (and its callbacks). A client that is
  // destroyed with or before the runtime needs no forgetting: nothing here runs after it.
  void Use(Net::NetworkClient* client);
  Net::NetworkClient* Client() const { return _client; }

  void Record(ReceivedRpc call) { _received.push_back(std::move(call)); }
  const std::vector<ReceivedRpc>& Received() const { return _received; }

  // The last refused create or join, or disconnect, as text ("" when none yet).
  const std::string& LastProblem() const { return _lastProblem; }

  // A value as a script writes it: strings bare, bools true / false, numbers shortest.
  static std::string ValueText(const Net::PropertyValue& value);
  // A script word as a value: true / false, an int, a number, else the text itself.
  static Net::PropertyValue ParseValue(const std::string& text);

 private:
  void Unsubscribe();

  Net::NetworkClient* _client = nullptr;
  std::vector<ReceivedRpc> _received;
  std::string _lastProblem;
  Delegate<void(Net::ErrorCode, const std::string&)> _onCreateFailed, _onJoinFailed;
  Delegate<void(Net::DisconnectCause)> _onDisconnected;
};

}  // namespace Engine::Automation
