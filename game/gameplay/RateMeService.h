#pragma once
// RateMeService: asks a player who has not rated yet for a star rating two minutes into a run,
// when no popup window is open, keeps the answer in the progress record and sends a happy
// player (4 or 5 stars) to the store page of the platform the game runs on. With a popup open
// at the expiry the prompt waits another two minutes; after a prompt the timer is not re-armed.
#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/di/ServiceSteps.h"
#include "engine/di/SignalBus.h"
#include "engine/task/Task.h"
#include "framework/game/TimeSpan.h"
#include "game/gameplay/IInputService.h"
#include "game/shell/IRateMeService.h"
#include "game/shell/IUiFactory.h"
#include "game/shell/TimeTrackCompletedSignal.h"

namespace Game::Scripts::UI {
class RateMePanel;
}

namespace Game::Scripts::Infrastructure {

class IPlayerProgressService;
class ISaveLoadService;
class ITimeTrackService;
class IWindowService;

class RateMeService final : public IRateMeService, public Engine::IInitializable {
 public:
  static constexpr const char* TimerName = "RateMe";
  static constexpr const char* kCloseButton = "rateMe";
  static constexpr int kLowestHappyStars = 4;
  static constexpr RootComposition::TimeSpan Interval = std::chrono::seconds(120);

  RateMeService(std::shared_ptr<IPlayerProgressService> progressService, std::shared_ptr<ITimeTrackService> timeTracks,
                std::shared_ptr<ISaveLoadService> saveLoadService, std::shared_ptr<IInputService> inputService,
                std::shared_ptr<Factories::IUiFactory> uiFactory, std::shared_ptr<IWindowService> windowService,
                std::shared_ptr<Engine::SignalBus> bus);
  ~RateMeService() override;

  void Initialize() override;
  void HandleButtonPressed(const std::string& id);
  // Stores the rating, saves, and opens the store page for a happy player.
  void StoreRating(int stars);
  UI::RateMePanel* Panel() const { return _panel.Get(); }

 private:
  void OnTimeTrackCompleted(const Signals::TimeTrackCompletedSignal& signal);
  Engine::Task<> ShowPrompt();
  void OnRateCompleted(const std::string& windowId, int stars);

  std::shared_ptr<IPlayerProgressService> _progressService;
  std::shared_ptr<ITimeTrackService> _timeTracks;
  std::shared_ptr<ISaveLoadService> _saveLoadService;
  std::shared_ptr<IInputService> _inputService;
  std::shared_ptr<Factories::IUiFactory> _uiFactory;
  std::shared_ptr<IWindowService> _windowService;
  std::shared_ptr<Engine::SignalBus> _bus;
  Engine::Ref<UI::RateMePanel> _panel;
  bool _creating = false;
  bool _subscribed = false;
  Engine::Delegate<void(const std::string&, int)> _rated;
};

}  // namespace Game::Scripts::Infrastructure
