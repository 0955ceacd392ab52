#pragma once
// ChallengedConnect: a client's connect through the server's challenge (ConnectChallenge.h).
// It connects with a probe, catches the server's answer in the host's intercept hook, and
// connects again with the cookie. Owns the host's intercept while it lives; use it on the
// thread that serves the host, calling Update after each service.
#include <cstdint>

#include <enet/enet.h>

namespace Engine::Net {

class ChallengedConnect {
 public:
  enum class State {
    Probing,         // waiting for the server's answer
    Answered,        // connecting with the cookie: ENet's own connect goes on from here
    Connected,       // ENet's connect is done; the intercept hook is let go
    VersionRefused,  // the server speaks another protocol version
    Failed,          // ENet had no peer to connect with
  };

  ChallengedConnect(ENetHost* host, const ENetAddress& server, std::uint8_t version);
  ~ChallengedConnect();
  ChallengedConnect(const ChallengedConnect&) = delete;
  ChallengedConnect& operator=(const ChallengedConnect&) = delete;

  ENetPeer* Peer() const { return _peer; }
  State CurrentState() const { return _state; }
  // Connects again when the server's cookie came during the last service; lets the hook go
  // once connected, so later datagrams pass it by.
  State Update();

 private:
  int Intercept(ENetHost& host);

  ENetHost* _host;
  ENetAddress _server;
  ENetPeer* _peer = nullptr;
  State _state = State::Probing;
  bool _answered = false;
  bool _refused = false;
  std::uint32_t _cookie = 0;
};

}  // namespace Engine::Net
