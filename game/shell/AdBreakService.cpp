/*
 * Runs an ad break from request to end. Initialize restarts the timer and listens for its expiry,
 * which opens the gate. WaitForAdAndShow closes the gate and shows the countdown panel, whose
 * completion leads to OnCountdownEnded; that either hides the panel or hands the hiding to a scene
 * transition. The panel is made on the first break and kept for later ones.
 */
#include "game/shell/AdBreakService.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/ads/AdsManager.h"
#include "framework/game/SceneLoader.h"
#include "game/shell/CoffeeBreakPanel.h"
#include "game/shell/ITimeTrackService.h"
#include "game/shell/MakeWindowOrLog.h"

namespace Game::Scripts::Infrastructure {

AdBreakService::AdBreakService(std::shared_ptr<ITimeTrackService> timeTracks,
                               std::shared_ptr<Factories::IUiFactory> uiFactory, std::shared_ptr<Engine::SignalBus> bus)
    : _timeTracks(std::move(timeTracks)), _uiFactory(std::move(uiFactory)), _bus(std::move(bus)),
      _countdownEnded([this] { OnCountdownEnded(); }) {}

AdBreakService::~AdBreakService() {
  // The panel and the bus can outlive this service, and both handlers point at it, so they are
  // taken off here.
  if (_panel) _panel->OnTimerCompleted().Remove(_countdownEnded);
  if (_subscribed && _bus)
    _bus->Unsubscribe<Signals::TimeTrackCompletedSignal>({this, &AdBreakService::OnTimeTrackCompleted});
}

void AdBreakService::Initialize() {
  // A repeated call neither restarts the timer nor adds a second handler.
  if (_subscribed) return;
  if (_timeTracks) _timeTracks->ResetTimer(TimerName, Interval);
  if (_bus) _bus->Subscribe<Signals::TimeTrackCompletedSignal>({this, &AdBreakService::OnTimeTrackCompleted});
  _subscribed = true;
}

void AdBreakService::OnTimeTrackCompleted(const Signals::TimeTrackCompletedSignal& signal) {
  if (signal.TimerName == TimerName) _isAdsReady = true;
}

Engine::Task<> AdBreakService::WaitForAdAndShow() {
  if (!_isAdsReady || !ORBEX::AdsManager::IsInterstitialReady()) co_return;
  // The gate closes before anything is awaited, so a second request arriving during the countdown
  // stops at the check above.
  _isAdsReady = false;
  if (_timeTracks) _timeTracks->RefreshTime(TimerName, Interval);
  auto showing = ShowCoffeeBreak();
  co_await showing;
}

Engine::Task<> AdBreakService::ShowCoffeeBreak() {
  if (!_panel) {
    if (!_uiFactory) co_return;
    auto making =
        UI::MakeWindowOrLog<UI::CoffeeBreakPanel>([this] { return _uiFactory->CreateCoffeeBreakPanel(nullptr); },
                                                  "AdBreakService: the coffee-break window could not be made");
    UI::CoffeeBreakPanel* created = co_await making;
    if (!created) co_return;
    _panel = created;
  }
  // Added for each showing and removed in OnCountdownEnded, so a reused panel doesn't run the
  // handler twice for one countdown.
  _panel->OnTimerCompleted().Add(_countdownEnded);
  _panel->Show();
}

void AdBreakService::OnCountdownEnded() {
  if (_panel) _panel->OnTimerCompleted().Remove(_countdownEnded);
  if (!ORBEX::AdsManager::IsInterstitialReady()) {
    // The ad went away during the countdown: close the break rather than leave the game paused.
    Engine::Log::Warning("AdBreakService: no interstitial is ready after the countdown; the break ends without one");
    HidePanel();
    return;
  }
  Engine::Log::Info("ADS IS READY");
  ORBEX::SceneLoader::SimulateTransition([this] { HidePanel(); }, true, kTransitionSeconds);
}

void AdBreakService::HidePanel() {
  if (_panel) _panel->Hide();
}

}  // namespace Game::Scripts::Infrastructure
