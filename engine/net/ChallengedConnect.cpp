#include "engine/net/ChallengedConnect.h"

#include "engine/net/ConnectChallenge.h"
#include "engine/net/HostIntercept.h"
#include "engine/net/NetConstants.h"

namespace Engine::Net {

ChallengedConnect::ChallengedConnect(ENetHost* host, const ENetAddress& server, std::uint8_t version)
    : _host(host), _server(server) {
  SetHostIntercept(_host, [this](ENetHost& h) { return Intercept(h); });
  _peer = enet_host_connect(_host, &_server, kChannelCount, ProbeConnectData(version));
  if (!_peer) _state = State::Failed;
}

ChallengedConnect::~ChallengedConnect() { ClearHostIntercept(_host); }

int ChallengedConnect::Intercept(ENetHost& host) {
  // A connect still waiting may be told its cookie went stale, and gets a fresh one.
  const bool waiting = _state == State::Probing ||
                       (_state == State::Answered && _peer && _peer->state == ENET_PEER_STATE_CONNECTING);
  if (!waiting || host.receivedAddress.host != _server.host || host.receivedAddress.port != _server.port) return 0;
  const auto answer = ReadChallengeAnswer(host.receivedData, host.receivedDataLength);
  // Only an answer to this attempt counts: ENet sends the connect id as it holds it.
  if (!answer || answer->connectId != ENET_NET_TO_HOST_32(_peer->connectID)) return 0;
  if (answer->kind == ChallengeKind::VersionRefused) _refused = true;
  else _answered = true, _cookie = answer->cookie;
  return 1;
}

ChallengedConnect::State ChallengedConnect::Update() {
  if (_state == State::Answered && _peer && _peer->state == ENET_PEER_STATE_CONNECTED) {
    ClearHostIntercept(_host);
    return _state = State::Connected;
  }
  if (_state != State::Probing && _state != State::Answered) return _state;
  if (_refused) {
    enet_peer_reset(_peer);
    _peer = nullptr;
    return _state = State::VersionRefused;
  }
  if (!_answered) return _state;
  _answered = false;
  // The last attempt never got a slot on the server: let it go without a word.
  enet_peer_reset(_peer);
  _peer = enet_host_connect(_host, &_server, kChannelCount, _cookie);
  return _state = _peer ? State::Answered : State::Failed;
}

}  // namespace Engine::Net
