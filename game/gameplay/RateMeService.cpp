/*
 * Waits for a named timer and then shows a panel that asks for a star rating. Initialize arms the
 * timer and subscribes; the timer's signal reaches OnTimeTrackCompleted, which either re-arms it
 * or starts ShowPrompt. The panel answers through the _rated delegate, and OnRateCompleted hides
 * the panel before StoreRating records the stars, saves and may open a link. The collaborators are
 * tested for null before use, so a missing one skips its own part and leaves the rest running.
 */
#include "game/gameplay/RateMeService.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/core/ConstSettings.h"
#include "game/shell/IPlayerProgressService.h"
#include "game/shell/ISaveLoadService.h"
#include "game/shell/ITimeTrackService.h"
#include "game/shell/IWindowService.h"
#include "game/shell/MakeWindowOrLog.h"
#include "game/shell/RateMePanel.h"

namespace Game::Scripts::Infrastructure {

RateMeService::RateMeService(std::shared_ptr<IPlayerProgressService> progressService,
                             std::shared_ptr<ITimeTrackService> timeTracks,
                             std::shared_ptr<ISaveLoadService> saveLoadService,
                             std::shared_ptr<IInputService> inputService,
                             std::shared_ptr<Factories::IUiFactory> uiFactory,
                             std::shared_ptr<IWindowService> windowService, std::shared_ptr<Engine::SignalBus> bus)
    : _progressService(std::move(progressService)), _timeTracks(std::move(timeTracks)),
      _saveLoadService(std::move(saveLoadService)), _inputService(std::move(inputService)),
      _uiFactory(std::move(uiFactory)), _windowService(std::move(windowService)), _bus(std::move(bus)),
      _rated([this](const std::string& windowId, int stars) { OnRateCompleted(windowId, stars); }) {}

// The delegates point at this object, so they must leave the panel, the input service and the bus
// before it goes. Each pair removed here has to name the same method as in Initialize, or the
// removal would not match.
RateMeService::~RateMeService() {
  if (_panel) _panel->OnRateCompleted().Remove(_rated);
  if (!_subscribed) return;
  if (_inputService) _inputService->RemoveOnButtonPressed({this, &RateMeService::HandleButtonPressed});
  if (_bus) _bus->Unsubscribe<Signals::TimeTrackCompletedSignal>({this, &RateMeService::OnTimeTrackCompleted});
}

void RateMeService::Initialize() {
  const auto progress = _progressService ? _progressService->Progress() : nullptr;
  // A missing progress record or missing GameData counts as not rated yet, so the prompt is still
  // set up. The _subscribed test makes a second call do nothing, which avoids double
  // subscriptions.
  if (_subscribed || (progress && progress->GameData && progress->GameData->RateGame)) return;
  if (_timeTracks) _timeTracks->ResetTimer(TimerName, Interval);
  if (_bus) _bus->Subscribe<Signals::TimeTrackCompletedSignal>({this, &RateMeService::OnTimeTrackCompleted});
  if (_inputService) _inputService->AddOnButtonPressed({this, &RateMeService::HandleButtonPressed});
  _subscribed = true;
}

void RateMeService::OnTimeTrackCompleted(const Signals::TimeTrackCompletedSignal& signal) {
  // The signal carries the name of the timer that ran out, so other timers' signals are dropped
  // here.
  if (signal.TimerName != TimerName) return;
  // True means no popup or overlay is up, so the prompt interrupts nothing.
  if (_windowService && !_windowService->IsAnyWindowShowed()) {
    if (_timeTracks) _timeTracks->ResetTimer(TimerName, Interval);
    return;
  }
  ShowPrompt().Forget();
}

Engine::Task<> RateMeService::ShowPrompt() {
  // _creating stays true while the window is being made, so a second call in that time ends here
  // and does not make a second panel.
  if (_creating) co_return;
  if (!_panel) {
    if (!_uiFactory) co_return;
    _creating = true;
    auto making = UI::MakeWindowOrLog<UI::RateMePanel>([this] { return _uiFactory->CreateRateMePanel(nullptr); },
                                                       "RateMeService: the rate-me window could not be made");
    UI::RateMePanel* created = co_await making;
    // Cleared before the null test, so a failed creation does not block a later attempt.
    _creating = false;
    if (!created) co_return;
    _panel = created;
    // Runs once for the stored panel; later prompts reuse it and go straight to Show, so one
    // rating is not reported twice.
    created->OnRateCompleted().Add(_rated);
  }
  _panel->Show();
}

void RateMeService::OnRateCompleted(const std::string& windowId, int stars) {
  HandleButtonPressed(windowId);
  StoreRating(stars);
}

void RateMeService::HandleButtonPressed(const std::string& id) {
  if (id == kCloseButton && _panel) _panel->Hide();
}

void RateMeService::StoreRating(int stars) {
  const auto progress = _progressService ? _progressService->Progress() : nullptr;
  if (progress) {
    // A record without GameData gets one here, since the two writes below need it.
    if (!progress->GameData) progress->GameData = std::make_shared<GameData>();
    progress->GameData->RateGame = true;
    progress->GameData->RateGameStar = stars;
  } else {
    Engine::Log::Error("RateMeService: there is no progress record, so the rating is not kept");
  }
  // The save comes before the star test, so 3 stars are saved just as 5 are, though 3 is below
  // kLowestHappyStars and returns on the next line.
  if (_saveLoadService) _saveLoadService->SaveProgress();
  if (stars < kLowestHappyStars) return;
  // Each platform has its own store; the desktop players have none and get an empty link.
  const std::string link = ORBEX::ConstSettings::GetApplicationMarketURL();
  if (link.empty()) {
    Engine::Log::Warning("RateMeService: this platform has no store page to open");
    return;
  }
  Engine::Application::OpenURL(link);
}

}  // namespace Game::Scripts::Infrastructure
