/*
 * Serves a RoomServer on a background thread until a stop flag is raised, then shuts it down or
 * kills it on that same thread. Starting first ends any earlier run, and stopping waits for the
 * thread to finish.
 */
#include "engine/net/EmbeddedServer.h"

#include "engine/core/Log.h"

namespace Engine::Net {

bool EmbeddedServer::Start(ServerOptions options) {
  Stop();
  _server = std::make_unique<RoomServer>(std::move(options));
  _portTaken = false;
  if (!_server->Start()) {
    _portTaken = _server->PortTaken();
    _server.reset();
    return false;
  }
  _stop = false;
  _kill = false;
  _thread = std::thread([this] {
    try {
      while (!_stop.load()) _server->Service(2);
      if (_kill.load()) _server->Kill();
      else _server->Shutdown();
    } catch (const std::exception& e) {
      Log::Exception(e);
    } catch (...) {
      Log::UnknownException("the embedded server's thread");
    }
  });
  return true;
}

void EmbeddedServer::Stop() {
  if (_thread.joinable()) {
    _stop = true;
    _thread.join();
  }
}

void EmbeddedServer::Kill() {
  // Set before the stop flag, because the thread picks Kill or Shutdown as soon as its loop ends.
  _kill = true;
  Stop();
}

}  // namespace Engine::Net
