#pragma once
// AdBreakService: the level's ad breaks, at most one per 90 s of wall-clock time. The gate
// opens when the "AdBreakTimer" track expires (reset at start-up, so time before the run does
// not count); a zone that asks with an interstitial ready and the gate open closes it, restarts
// the track, shows the coffee-break countdown and then the interstitial while the screen is
// dark. A zone that asks without a ready interstitial leaves the gate open for the next one.
#include <chrono>
#include <memory>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/di/ServiceSteps.h"
#include "engine/di/SignalBus.h"
#include "framework/game/TimeSpan.h"
#include "game/shell/IAdBreakService.h"
#include "game/shell/IUiFactory.h"
#include "game/shell/TimeTrackCompletedSignal.h"

namespace Game::Scripts::UI {
class CoffeeBreakPanel;
}

namespace Game::Scripts::Infrastructure {

class ITimeTrackService;

class AdBreakService final : public IAdBreakService, public Engine::IInitializable {
 public:
  static constexpr const char* TimerName = "AdBreakTimer";
  static constexpr RootComposition::TimeSpan Interval = std::chrono::seconds(90);
  static constexpr float kTransitionSeconds = 1.0f;

  AdBreakService(std::shared_ptr<ITimeTrackService> timeTracks, std::shared_ptr<Factories::IUiFactory> uiFactory,
                 std::shared_ptr<Engine::SignalBus> bus);
  ~AdBreakService() override;

  void Initialize() override;
  Engine::Task<> WaitForAdAndShow() override;

  bool IsAdsReady() const { return _isAdsReady; }
  UI::CoffeeBreakPanel* Panel() const { return _panel.Get(); }

 private:
  void OnTimeTrackCompleted(const Signals::TimeTrackCompletedSignal& signal);
  Engine::Task<> ShowCoffeeBreak();
  void OnCountdownEnded();
  void HidePanel();

  std::shared_ptr<ITimeTrackService> _timeTracks;
  std::shared_ptr<Factories::IUiFactory> _uiFactory;
  std::shared_ptr<Engine::SignalBus> _bus;
  Engine::Ref<UI::CoffeeBreakPanel> _panel;
  bool _isAdsReady = false;
  bool _subscribed = false;
  Engine::Delegate<void()> _countdownEnded;
};

}  // namespace Game::Scripts::Infrastructure
