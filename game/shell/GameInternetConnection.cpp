/*
 * Start decides once whether to watch, and Watch then runs as a routine that adds up offline and
 * online time from check to check. A check that goes one way clears the other timer, so only an
 * unbroken stretch reaches its delay. Pause and Resume switch _isChecking, which also tells
 * OnDestroy whether there is a time scale to put back.
 */
#include "game/shell/GameInternetConnection.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkSession.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts {

namespace {
constexpr const char* kTag = "[Internet] ";
}

const bool GameInternetConnection::registered = Engine::TypeBuilder<GameInternetConnection>("GameInternetConnection")
                                                    .Base<Engine::Behaviour>()
                                                    .Field("checkInterval", &GameInternetConnection::checkInterval)
                                                    .Field("pauseDelay", &GameInternetConnection::pauseDelay)
                                                    .Field("resumeDelay", &GameInternetConnection::resumeDelay)
                                                    .Field("noInternetPanel", &GameInternetConnection::noInternetPanel)
                                                    .Done();

void GameInternetConnection::Start() {
  Engine::Net::NetworkClient* client = Engine::Net::NetworkSession::CurrentClient();
  if (client && client->IsConnected() && !client->OfflineMode()) {
    _isOfflineMode = false;
    _watch = StartRoutine(Watch());
    return;
  }
  _isOfflineMode = true;
  ShowPanel(false);
}

void GameInternetConnection::OnDestroy() {
  // Only a pause made here is undone; otherwise the saved scale is not the current one and would
  // overwrite someone else's.
  if (_isChecking) Engine::Time::SetTimeScale(_timeScaleBeforePause);
  _isChecking = false;
}

Engine::Routine GameInternetConnection::Watch() {
  while (true) {
    const float interval = checkInterval.GetRandom();
    // Real time is needed because the pause sets the time scale to 0, and a wait in game time
    // would then never end.
    co_await Engine::Wait::RealSeconds(interval);
    // The client is fetched again after each wait, since the session may have changed meanwhile.
    Engine::Net::NetworkClient* client = Engine::Net::NetworkSession::CurrentClient();
    if (!client || client->OfflineMode()) {
      // The routine ends here for good, so a pause still in force has to be lifted first.
      if (_isChecking) Resume();
      co_return;
    }
    if (Engine::Application::InternetReachability() != Engine::NetworkReachability::NotReachable) {
      _noInternetTimer = 0;
      if (_isChecking) {
        _hasInternetTimer += interval;
        if (_hasInternetTimer >= resumeDelay) Resume();
      }
    } else {
      _hasInternetTimer = 0;
      _noInternetTimer += interval;
      // With checks every 3 s and a pauseDelay of 5, the second offline check pauses, at 6. The
      // _isChecking guard stops a second Pause from saving its own 0 as the scale to restore.
      if (_noInternetTimer >= pauseDelay && !_isChecking) Pause();
    }
  }
}

void GameInternetConnection::Pause() {
  Engine::Log::Warning(std::string(kTag) + "No internet - the game is paused");
  _timeScaleBeforePause = Engine::Time::TimeScale();
  Engine::Time::SetTimeScale(0);
  _isChecking = true;
  ShowPanel(true);
}

void GameInternetConnection::Resume() {
  Engine::Log::Info(std::string(kTag) + "Internet is back - the game goes on");
  Engine::Time::SetTimeScale(_timeScaleBeforePause);
  _isChecking = false;
  _hasInternetTimer = 0;
  ShowPanel(false);
}

void GameInternetConnection::ShowPanel(bool shown) {
  if (Engine::GameObject* panel = noInternetPanel.Get()) panel->SetActive(shown);
}

}  // namespace Game::Scripts
