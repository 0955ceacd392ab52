/*
 * Decides when the daily-reward calendar opens and which day can be claimed. Awake fills the panel
 * from the stored count and wires the timer and panel events; Init then runs at once for a player
 * who has opened the calendar before, or after the first name is chosen. A claim raises the count
 * and starts the countdown, whose end leads to OpenNextDailyReward. The count is the number of
 * days claimed, so the next day is always count + 1.
 */
#include "game/progression/DailyRewardManager.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/di/DiContainer.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/ads/AdsManager.h"

namespace Game::Scripts::Menu::DailyReward {

using Engine::PlayerPrefs;

namespace {

// Per run of the application: whether a menu has run Init yet, and whether one has shown the
// panel by the show rule.
bool _isFirstLaunchShow = false;
bool _relaunchShow = false;

// The flags are static and outlive each menu, so a runtime reset has to clear them for the next
// run to begin with a first menu again.
const bool resetHook = [] {
  Engine::Runtime::AddResetHook([] { _isFirstLaunchShow = _relaunchShow = false; });
  return true;
}();

}  // namespace

const bool DailyRewardManager::registered = [] {
  Engine::InjectionRegistry::Register(&DailyRewardManager::Inject);
  return Engine::TypeBuilder<DailyRewardManager>("DailyRewardManager")
      .Base<Engine::Behaviour>()
      .Field("dailyRewardPanel", &DailyRewardManager::dailyRewardPanel)
      .Done();
}();

void DailyRewardManager::Inject(Engine::DiContainer& container) {
  std::shared_ptr<Infrastructure::IChooseNameService> names;
  // The pointer stays null if no service is resolved; Start checks for that before it subscribes.
  container.TryResolve(names);
  Construct(std::move(names));
}

void DailyRewardManager::Construct(std::shared_ptr<Infrastructure::IChooseNameService> chooseNameService) {
  _chooseNameService = std::move(chooseNameService);
}

void DailyRewardManager::Awake() {
  if (!dailyRewardPanel) {
    Engine::Log::Error("DailyRewardManager " + GetGameObject()->Name() + ": no dailyRewardPanel, no daily reward");
    // Leaving here keeps _dayTimeTimer null, which is why later methods test the timer as well as
    // the panel.
    return;
  }
  dailyRewardPanel->Initialize(PlayerPrefs::GetInt(LastGetRewardPrefsKey, 0));
  _dayTimeTimer = std::make_unique<TimerModule::DayTimeTimer>(DailyRewardPrefsKey, this, std::chrono::hours(24));
  _dayTimeTimer->OnTimeEnd().Add({this, &DailyRewardManager::OpenNextDailyReward});
  _dayTimeTimer->OnTimeUpdate().Add({this, &DailyRewardManager::OnTimeUpdate});
  dailyRewardPanel->OnGetedCurrentDailyReward().Add({this, &DailyRewardManager::CompleteGetCurrentDailyReward});
  if (PlayerPrefs::HasKey(FirstTimeOpened)) {
    Init();
    ORBEX::AdsManager::HideSmallBanner();
  }
}

void DailyRewardManager::Start() {
  // With the marker stored, Awake has already run Init, so there is no name to wait for.
  if (!dailyRewardPanel || PlayerPrefs::HasKey(FirstTimeOpened)) return;
  if (!_chooseNameService) {
    Engine::Log::Error("DailyRewardManager: no player-name service; the calendar waits for a name that never comes");
    return;
  }
  _chooseNameService->AddOnNameChoose({this, &DailyRewardManager::FirstOpenPanel});
  _listeningForName = true;
}

void DailyRewardManager::OnDisable() {
  if (_dayTimeTimer) {
    _dayTimeTimer->OnTimeEnd().Remove({this, &DailyRewardManager::OpenNextDailyReward});
    _dayTimeTimer->OnTimeUpdate().Remove({this, &DailyRewardManager::OnTimeUpdate});
  }
  if (dailyRewardPanel)
    dailyRewardPanel->OnGetedCurrentDailyReward().Remove({this, &DailyRewardManager::CompleteGetCurrentDailyReward});
}

void DailyRewardManager::OnDestroy() {
  if (_listeningForName && _chooseNameService)
    _chooseNameService->RemoveOnNameChoose({this, &DailyRewardManager::FirstOpenPanel});
}

void DailyRewardManager::OnTimeUpdate(float seconds) {
  if (dailyRewardPanel) dailyRewardPanel->UpdateNextDailyItemToCanGetReward(seconds);
}

void DailyRewardManager::FirstOpenPanel(const std::string&) {
  if (_listeningForName && _chooseNameService)
    _chooseNameService->RemoveOnNameChoose({this, &DailyRewardManager::FirstOpenPanel});
  // Cleared so that OnDestroy does not remove the same subscription a second time.
  _listeningForName = false;
  // Stored before the delay, so a menu closed during the wait is initialized by Awake next time
  // instead of waiting for another name.
  PlayerPrefs::SetInt(FirstTimeOpened, 1);
  StartRoutine(OpenAfterDelay());
}

Engine::Routine DailyRewardManager::OpenAfterDelay() {
  co_await Engine::Wait::Seconds(kFirstOpenDelay);
  Init();
  // Init may leave the panel closed, since its show rule fails on the first menu of a run; this
  // call opens it regardless.
  OpenNextDailyReward();
}

void DailyRewardManager::Init() {
  if (!dailyRewardPanel || !_dayTimeTimer) return;
  // A missing key means no claim yet, so day 1 opens without any countdown. Otherwise a finished
  // countdown opens the next day, and one still running is resumed from its stored start: ten
  // hours after a claim, 14 hours remain.
  if (!PlayerPrefs::HasKey(LastGetRewardPrefsKey)) dailyRewardPanel->OpenDailyItemToCanGet(1);
  else if (_dayTimeTimer->GetRemainingTime() <= 0) OpenNextDailyReward();
  else _dayTimeTimer->StartTimer();
  // The first Init of a run fails both halves, the second passes the left one, and later ones need
  // a claimable day. OpenNextDailyReward above may already have shown the panel whatever the
  // result here.
  const bool show = (_isFirstLaunchShow && !_relaunchShow) ||
                    (dailyRewardPanel->CanGetDailyReward() && _isFirstLaunchShow && _relaunchShow);
  if (show) {
    _relaunchShow = true;
    Engine::Log::Info(std::string("DailyRewardManager: the calendar opens; ") +
                      (dailyRewardPanel->CanGetDailyReward() ? "a reward can be claimed" : "no reward to claim yet"));
    ShowPanel();
  }
  _isFirstLaunchShow = true;
}

// Callers check dailyRewardPanel first; it is used here without a test.
void DailyRewardManager::ShowPanel() {
  ORBEX::AdsManager::HideSmallBanner();
  dailyRewardPanel->GetGameObject()->SetActive(true);
}

void DailyRewardManager::OpenNextDailyReward() {
  if (!dailyRewardPanel) return;
  // With three days, a stored 3 becomes 0 and day 1 opens. The key is kept at 0 rather than
  // deleted, so Init still treats the player as one who has claimed before. Using >= also covers a
  // stored count beyond a calendar that has become shorter.
  if (PlayerPrefs::GetInt(LastGetRewardPrefsKey, 0) >= dailyRewardPanel->ItemCount()) {
    PlayerPrefs::SetInt(LastGetRewardPrefsKey, 0);
    dailyRewardPanel->ResetAllDailyItems();
  }
  // Activated before the day is opened, because DailyRewardItem starts its attention animation
  // only while active in the hierarchy.
  if (!dailyRewardPanel->GetGameObject()->ActiveSelf()) ShowPanel();
  dailyRewardPanel->OpenDailyItemToCanGet(PlayerPrefs::GetInt(LastGetRewardPrefsKey, 0) + 1);
}

// The claimed day and the new countdown are flushed together (by the timer's start) before the
// panel pays, so a kill after the claim never makes the same day claimable again.
void DailyRewardManager::CompleteGetCurrentDailyReward() {
  // After the last day the count stays at the item count, for example 3 of 3. It wraps when the
  // countdown ends, so the claimed days stay marked until then.
  PlayerPrefs::SetInt(LastGetRewardPrefsKey, PlayerPrefs::GetInt(LastGetRewardPrefsKey, 0) + 1);
  if (_dayTimeTimer) _dayTimeTimer->StartTimer();
  if (dailyRewardPanel) dailyRewardPanel->ShowNextToCanGetRewardText();
}

}  // namespace Game::Scripts::Menu::DailyReward
