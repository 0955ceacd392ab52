/*
 * Runs a coroutine that alternates between counting play time and holding an ad break. Cycle adds
 * frame times up to showAdsTime, waits for a ready interstitial, then for autoShow or for
 * _canShow, which ShowIfCan sets on a checkpoint change. Break does the countdown and the ad, and
 * EndBreak lifts the pause. The component may be destroyed during a wait, so the coroutines hold a
 * Ref to it and test that before touching members again.
 */
#include "game/shell/ShowAdsByTimer.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/task/Tasks.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsManager.h"
#include "game/gameplay/CheckpointsSystem.h"
#include "game/shell/Windows/GameplayWindow.h"
#include "game/shell/Windows/TimeToBreakWindow.h"
#include "game/shell/Windows/WindowsSystem.h"

namespace Game::Scripts::Ads {

using Windows::Implementations::GameplayWindow;
using Windows::Implementations::TimeToBreakWindow;

const bool ShowAdsByTimer::registered = Engine::TypeBuilder<ShowAdsByTimer>("ShowAdsByTimer")
                                            .Base<Engine::Behaviour>()
                                            .Field("showAdsTime", &ShowAdsByTimer::showAdsTime)
                                            .Field("isPause", &ShowAdsByTimer::isPause)
                                            .Field("autoShow", &ShowAdsByTimer::autoShow)
                                            .Field("_windowsSystem", &ShowAdsByTimer::_windowsSystem)
                                            .Field("_timeToBreakWindow", &ShowAdsByTimer::_timeToBreakWindow)
                                            .Field("_checkpointsSystem", &ShowAdsByTimer::_checkpointsSystem)
                                            .Done();

namespace {

bool InterstitialReady() { return ORBEX::AdsManager::IsAdReady(ORBEX::AdsManager::AdType::Interstitial); }

}  // namespace

void ShowAdsByTimer::Initialize(Windows::WindowsSystem* windowsSystem, TimeToBreakWindow* timeToBreakWindow,
                                CheckpointSystem::CheckpointsSystem* checkpointsSystem) {
  // Detach while _checkpointsSystem still names the old system; after the assignments below Listen
  // could no longer reach it.
  Listen(false);
  _windowsSystem = windowsSystem;
  _timeToBreakWindow = timeToBreakWindow;
  _checkpointsSystem = checkpointsSystem;
  if (IsActiveAndEnabled()) Listen(true);
  // A second call may swap the references but must not start another Cycle: two would both add to
  // _currentTime, and 90 seconds would pass in 45.
  if (_cycleStarted) return;
  _cycleStarted = true;
  Cycle().Forget();
}

void ShowAdsByTimer::Start() {
  if (_cycleStarted || !_windowsSystem || !_timeToBreakWindow || !_checkpointsSystem) return;
  Initialize(_windowsSystem.Get(), _timeToBreakWindow.Get(), _checkpointsSystem.Get());
}

void ShowAdsByTimer::OnEnable() { Listen(true); }

void ShowAdsByTimer::OnDisable() { Listen(false); }

void ShowAdsByTimer::Listen(bool listen) {
  CheckpointSystem::CheckpointsSystem* checkpoints = _checkpointsSystem.Get();
  // OnEnable and Initialize can both ask to listen, and this comparison keeps the handler from
  // being added twice. Before a checkpoint system is set the call does nothing, so Initialize asks
  // again.
  if (!checkpoints || listen == _listening) return;
  if (listen) checkpoints->OnCheckpointsChanged().Add({this, &ShowAdsByTimer::ShowIfCan});
  else checkpoints->OnCheckpointsChanged().Remove({this, &ShowAdsByTimer::ShowIfCan});
  _listening = listen;
}

void ShowAdsByTimer::ShowIfCan() {
  // The flag stays set until the next Break clears it. With showAdsTime at 90, a checkpoint at 50
  // s is forgotten, while one at 95 s with an ad ready is remembered.
  if (InterstitialReady() && !isPause && _currentTime >= showAdsTime) _canShow = true;
}

Engine::Task<> ShowAdsByTimer::Cycle() {
  Engine::Ref<ShowAdsByTimer> self(this);
  while (self) {
    try {
      while (self && _currentTime < showAdsTime) {
        auto frame = Engine::Tasks::NextFrame();
        co_await frame;
        if (self && !isPause) _currentTime += Engine::Time::DeltaTime();
      }
      // Both waits also end when the component is gone, so the coroutine can reach the co_return
      // below instead of waiting on a dead object.
      auto ready = Engine::Tasks::WaitUntil([self] { return !self || InterstitialReady(); });
      co_await ready;
      auto allowed = Engine::Tasks::WaitUntil([self] { return !self || self->autoShow || self->_canShow; });
      co_await allowed;
      if (!self) co_return;
      auto breaking = Break();
      co_await breaking;
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("ShowAdsByTimer: the ad break failed: ") + e.what());
      // Lifts the pause if the failure came in mid-break; outside a break EndBreak returns at
      // once. The loop then carries on with the next round.
      if (self) EndBreak();
    } catch (...) {
      Engine::Log::Error("ShowAdsByTimer: the ad break failed");
      if (self) EndBreak();
    }
  }
}

Engine::Task<> ShowAdsByTimer::Break() {
  Engine::Ref<ShowAdsByTimer> self(this);
  _canShow = false;
  // Reset before anything here can throw, so a failed break is followed by a full interval rather
  // than an immediate retry.
  _currentTime = 0;
  isPause = true;
  _inBreak = true;
  if (auto* windows = _windowsSystem.Get()) windows->OpenWindow<TimeToBreakWindow>();
  for (int count = CountdownFrom; count > 0; --count) {
    SetCountdown(count);
    auto second = Engine::Tasks::DelaySeconds(1.0f);
    co_await second;
    if (!self) co_return;
  }
  auto frame = Engine::Tasks::NextFrame();
  co_await frame;
  if (!self) co_return;

  // Cleared for each break, or the result of the last one would end the wait below at once.
  _adDone = false;
  Engine::Delegate<void()> done([self] {
    if (self) self->_adDone = true;
  });
  // Both handlers go in before the show is requested, so a report raised inside ShowInterstitial
  // itself is not missed.
  ORBEX::AdsManager::OnInterstitialShown() += done;
  ORBEX::AdsManager::OnInterstitialClosed() += done;
  ORBEX::AdsManager::ShowInterstitial();
  auto shown = Engine::Tasks::WaitUntil([self] { return !self || self->_adDone; });
  co_await shown;
  // Removed even if the timer is gone, since these events belong to the ad manager and would keep
  // the handler.
  ORBEX::AdsManager::OnInterstitialShown() -= done;
  ORBEX::AdsManager::OnInterstitialClosed() -= done;
  if (self) EndBreak();
}

void ShowAdsByTimer::SetCountdown(int value) {
  TimeToBreakWindow* window = _timeToBreakWindow.Get();
  if (Engine::UI::Text* text = window ? window->CountdownText() : nullptr) text->SetText(std::to_string(value));
}

void ShowAdsByTimer::EndBreak() {
  if (!_inBreak) return;
  // State is restored before the window opens, so an exception from OpenWindow cannot leave the
  // timer paused.
  _inBreak = false;
  isPause = false;
  try {
    if (auto* windows = _windowsSystem.Get()) windows->OpenWindow<GameplayWindow>();
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("ShowAdsByTimer: the gameplay window did not open after the break: ") + e.what());
  }
}

}  // namespace Game::Scripts::Ads
