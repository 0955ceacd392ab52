#pragma once
// EmbeddedServer: a RoomServer served on its own thread inside the game's process, for
// multiplayer on one machine without a separate server. Stops and joins on destruction.
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include "engine/net/RoomServer.h"

namespace Engine::Net {

class EmbeddedServer {
 public:
  EmbeddedServer() = default;
  ~EmbeddedServer() { Stop(); }
  EmbeddedServer(const EmbeddedServer&) = delete;
  EmbeddedServer& operator=(const EmbeddedServer&) = delete;

  // Binds on the calling thread (so a taken port fails here), then serves on a new thread.
  bool Start(ServerOptions options);
  // Whether the last Start failed because another socket holds the port.
  bool PortTaken() const { return _portTaken; }
  void Stop();
  // Stops serving and closes the host without telling the clients, as a crash would.
  void Kill();
  bool IsRunning() const { return _thread.joinable(); }
  std::uint16_t Port() const { return _server ? _server->Port() : 0; }
  const ServerStats* Stats() const { return _server ? &_server->Stats() : nullptr; }

 private:
  std::unique_ptr<RoomServer> _server;
  std::thread _thread;
  std::atomic<bool> _stop{false};
  std::atomic<bool> _kill{false};
  bool _portTaken = false;
};

}  // namespace Engine::Net
