/*
 * Supplies load and show outcomes, scripted ones first and settings-based ones otherwise, and
 * winds up a finished fullscreen ad. The settings are copied when the state is built, so later
 * edits to SdkSettings do not reach it. EndDisplay clears the display, raises the closing events
 * and starts the next load.
 */
#include "engine/sdk/AdMediationState.h"

#include "engine/core/Time.h"
#include "engine/sdk/SdkScheduler.h"

namespace Engine::Sdk {

AdMediationState::AdMediationState() : settings(SdkSettings::Current().ads), _random(settings.seed) {
  interstitialInterval = settings.interstitialInterval;
  bannerRefreshInterval = settings.bannerRefreshInterval;
  managers.resize(static_cast<std::size_t>(settings.managerCount));
}

AdMediationState& AdMediationState::Current() { return Runtime::Current().GetSystem<AdMediationState>(); }

AdLoadOutcome AdMediationState::NextLoad(AdType type) {
  auto& queue = loadScripts[type];
  if (!queue.empty()) {
    AdLoadOutcome outcome = queue.front();
    queue.pop_front();
    if (outcome.latency < 0) outcome.latency = settings.loadLatency;
    return outcome;
  }
  std::uniform_real_distribution<float> draw(0.0f, 1.0f);
  // A fill of 1 or more draws no random number; a fill of 0 never fills, because draws start at 0
  // and the comparison is strict.
  return {settings.fill >= 1.0f || draw(_random) < settings.fill, settings.loadLatency};
}

AdShowOutcome AdMediationState::NextShow(AdType type) {
  AdShowOutcome outcome;
  auto& queue = showScripts[type];
  if (!queue.empty()) {
    outcome = queue.front();
    queue.pop_front();
  } else if (type == AdType::Rewarded && !settings.rewardedWatchedToEnd) {
    outcome.result = AdShowResult::ClosedEarly;
  }
  if (outcome.length < 0)
    outcome.length = outcome.result == AdShowResult::ClosedEarly ? settings.showLength * 0.5f : settings.showLength;
  return outcome;
}

bool AdMediationState::IntervalPassed() const {
  // The initial close time of minus infinity lets the first interstitial through; 1e-6 absorbs
  // rounding.
  return Time::UnscaledTime() - lastInterstitialClose + 1e-6 >= interstitialInterval;
}

void AdMediationState::EndDisplay(bool watchedToEnd) {
  if (!display) return;
  // Copied and cleared before the events, so a Closed handler finds no display in progress.
  Display ended = *display;
  display.reset();
  auto& scheduler = SdkScheduler::Current();
  scheduler.Cancel(ended.endTimer);
  scheduler.Cancel(ended.clickTimer);
  if (settings.pauseGameWhileFullscreen) {
    Runtime::Current().SendApplicationPause(false);
    Runtime::Current().SendApplicationFocus(true);
  }
  auto manager = ended.manager.lock();
  if (!manager) return;
  AdKindEvents& events = manager->Events(ended.type);
  if (ended.type == AdType::Rewarded && watchedToEnd) events.Completed.Invoke();
  // Set before Closed, so its handlers already see the restarted interval.
  if (ended.type == AdType::Interstitial) lastInterstitialClose = Time::UnscaledTime();
  events.Closed.Invoke();
  if (manager->IsEnabled(ended.type)) manager->Load(ended.type);
}

}  // namespace Engine::Sdk
