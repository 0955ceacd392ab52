#pragma once
// Makes one of the game's windows through the UI factory for a toggle or a service that
// shows it. A failure, thrown at the call or by the wait, is logged with `failure` and gives
// null, so the caller goes on without the window.
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/task/Task.h"

namespace Game::Scripts::UI {

template <typename Panel, typename Make>
Engine::Task<Panel*> MakeWindowOrLog(Make make, std::string failure) {
  Panel* made = nullptr;
  try {
    auto making = make();
    made = co_await making;
  } catch (const std::exception& e) {
    Engine::Log::Error(failure + ": " + e.what());
  } catch (...) {
    Engine::Log::Error(failure);
  }
  co_return made;
}

}  // namespace Game::Scripts::UI
