/*
 * Runs the load and show cycle of one manager's ad kinds, simulated with scheduled callbacks.
 * Loading waits for CompleteInitialization; a fullscreen kind then moves from Loading to Loaded,
 * or to Retrying when there is no fill, and Show uses up the loaded ad. Banners follow a separate
 * path, with the loading flags kept in their views. The fullscreen display lives in the shared
 * state, so managers compete for one screen.
 */
#include "engine/sdk/AdMediationManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sdk/AdMediationState.h"
#include "engine/sdk/SdkScheduler.h"

namespace Engine::Sdk {

namespace {
bool IsServed(AdType type) { return FormatOf(type) != AdFormats::None; }
bool IsFullscreen(AdType type) {
  return type == AdType::Interstitial || type == AdType::Rewarded || type == AdType::AppOpen;
}
}  // namespace

AdMediationManager::AdMediationManager(AdManagerConfig config) : _config(std::move(config)) {
  for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::Rewarded, AdType::AppOpen})
    KindOf(type).enabled = HasFormat(_config.enabledFormats, type);
}

const std::string& AdMediationManager::AdUnit(AdType type) const {
  // The function returns a reference, so the empty result needs an object that outlives the call.
  static const std::string none;
  return IsServed(type) ? _config.adUnits[static_cast<std::size_t>(type)] : none;
}

AdMediationManager::Kind& AdMediationManager::KindOf(AdType type) {
  // Kinds the stand-in does not serve share a disabled slot that is never loaded.
  static thread_local Kind unserved;
  // The check also keeps the index into _kinds within the served types.
  return IsServed(type) ? _kinds[static_cast<std::size_t>(type)] : unserved;
}
const AdMediationManager::Kind& AdMediationManager::KindOf(AdType type) const {
  return const_cast<AdMediationManager*>(this)->KindOf(type);
}

AdKindEvents& AdMediationManager::Events(AdType type) { return KindOf(type).events; }

// Before initialisation the handler is stored, and an equal one is stored once, so passing the
// same listener to two builds gives one call. Afterwards it runs inside this call, and its
// exceptions are logged rather than passed to the caller.
void AdMediationManager::AddInitializedHandler(AdInitializedHandler handler) {
  if (!handler) return;
  if (_initialized) {
    AdInitialConfiguration config;
    config.manager = shared_from_this();
    try {
      handler(config);
    } catch (const std::exception& e) {
      Log::Exception(e);
    } catch (...) {
      Log::UnknownException("an ads initialized handler");
    }
    return;
  }
  for (const auto& h : _initializedHandlers)
    if (h == handler) return;
  _initializedHandlers.push_back(std::move(handler));
}

void AdMediationManager::RemoveInitializedHandler(const AdInitializedHandler& handler) {
  std::erase_if(_initializedHandlers, [&](const AdInitializedHandler& h) { return h == handler; });
}

void AdMediationManager::CompleteInitialization() {
  // Set first, because BannerLoad refuses to work before it and handlers may call Show or Load
  // straight away.
  _initialized = true;
  Log::Info(fmt::format("Ad mediation stand-in: manager {} initialised", _config.index));
  for (AdType type : {AdType::Interstitial, AdType::Rewarded, AdType::AppOpen})
    if (KindOf(type).enabled) StartLoad(type);
  // Views requested before initialisation were stored without loading; this gives them their first
  // load.
  for (const auto& view : _banners) BannerLoad(view);
  AdInitialConfiguration config;
  config.manager = shared_from_this();
  config.isConsentRequired = AdMediationState::Current().consent == ConsentStatus::Undefined;
  // The list is moved out before the calls, so a handler that adds or removes handlers does not
  // change the vector being walked.
  auto handlers = std::move(_initializedHandlers);
  _initializedHandlers.clear();
  for (const auto& handler : handlers) {
    try {
      handler(config);
    } catch (const std::exception& e) {
      Log::Exception(e);
    } catch (...) {
      Log::UnknownException("an ads initialized handler");
    }
  }
}

bool AdMediationManager::IsEnabled(AdType type) const { return IsServed(type) && KindOf(type).enabled; }

void AdMediationManager::SetEnabled(AdType type, bool enabled) {
  if (!IsServed(type)) return;
  Kind& kind = KindOf(type);
  if (kind.enabled == enabled) return;
  kind.enabled = enabled;
  if (type == AdType::Banner) {
    // Disabling hides the views but keeps them loaded. Enabling loads those that are not, yet does
    // not activate them again; that takes a SetActive call.
    for (const auto& view : _banners) {
      if (enabled) BannerLoad(view);
      else view->SetActive(false);
    }
    return;
  }
  if (enabled) {
    Load(type);
  } else {
    // The timer is either a pending load or a pending retry. Going back to Idle also discards an
    // ad that was already loaded.
    SdkScheduler::Current().Cancel(kind.timer);
    kind.state = LoadState::Idle;
  }
}

void AdMediationManager::Load(AdType type) {
  if (!IsFullscreen(type)) return;
  const Kind& kind = KindOf(type);
  if (!_initialized || !kind.enabled) return;
  if (kind.state == LoadState::Loading || kind.state == LoadState::Loaded) return;
  // In the Retrying state a retry may still be pending; without the cancel it would stay scheduled
  // beside the new load.
  SdkScheduler::Current().Cancel(kind.timer);
  StartLoad(type);
}

void AdMediationManager::StartLoad(AdType type) {
  Kind& kind = KindOf(type);
  // The outcome is fixed when the load starts and travels with the callback, so changes to the
  // script during the latency do not affect it.
  const AdLoadOutcome outcome = AdMediationState::Current().NextLoad(type);
  kind.state = LoadState::Loading;
  std::weak_ptr<AdMediationManager> self = weak_from_this();
  kind.timer = SdkScheduler::Current().Schedule(outcome.latency, [self, type, filled = outcome.fill] {
    if (auto manager = self.lock()) manager->FinishLoad(type, filled);
  });
}

void AdMediationManager::FinishLoad(AdType type, bool filled) {
  Kind& kind = KindOf(type);
  // Drops a result that no longer applies, for instance after the kind was disabled.
  if (!kind.enabled || kind.state != LoadState::Loading) return;
  if (filled) {
    // The state changes before the event, so a Loaded handler can call Show at once.
    kind.state = LoadState::Loaded;
    kind.events.Loaded.Invoke();
    return;
  }
  kind.state = LoadState::Retrying;
  std::weak_ptr<AdMediationManager> self = weak_from_this();
  // The retry is scheduled before the event, so a handler that calls Load cancels it and starts a
  // new load immediately.
  kind.timer = SdkScheduler::Current().Schedule(AdMediationState::Current().settings.retryDelay, [self, type] {
    if (auto manager = self.lock()) manager->Load(type);
  });
  kind.events.FailedToLoad.Invoke(AdError{AdErrorCode::NoFill, "No fill"});
}

bool AdMediationManager::IsReady(AdType type) const {
  if (!_initialized || !IsFullscreen(type)) return false;
  const Kind& kind = KindOf(type);
  if (!kind.enabled || kind.state != LoadState::Loaded) return false;
  // A loaded interstitial is still not ready until the interval since the last one has passed;
  // other kinds skip that test.
  return type != AdType::Interstitial || AdMediationState::Current().IntervalPassed();
}

// Reports the failure through the scheduler, so the handler does not run inside the Show call that
// failed.
void AdMediationManager::FailToShow(AdType type, AdErrorCode code, std::string message) {
  std::weak_ptr<AdMediationManager> self = weak_from_this();
  SdkScheduler::Current().Schedule(0, [self, type, error = AdError{code, std::move(message)}] {
    if (auto manager = self.lock()) manager->Events(type).FailedToShow.Invoke(error);
  });
}

AdImpression AdMediationManager::MakeImpression(AdType type, const std::string& placement) {
  const auto& settings = AdMediationState::Current().settings;
  AdImpression impression;
  impression.type = type;
  impression.networkName = settings.networkName;
  // The counter belongs to the manager and is shared by its kinds, banners included. The third
  // impression of manager 0, if an interstitial, gets "Interstitial-0-3".
  impression.creativeId = fmt::format("{}-{}-{}", AdTypeName(type), _config.index, ++_impressionCount);
  impression.adUnit = AdUnit(type);
  impression.placement = placement;
  impression.revenue = settings.revenuePerImpression;
  impression.precision = AdRevenuePrecision::Estimated;
  return impression;
}

void AdMediationManager::Show(AdType type, const std::string& placement) {
  if (!IsFullscreen(type)) {
    Log::Warning(fmt::format("Ad mediation stand-in: {} is not a fullscreen kind", AdTypeName(type)));
    return;
  }
  AdMediationState& state = AdMediationState::Current();
  Kind& kind = KindOf(type);
  // The order of the checks decides which error is reported: a disabled kind on an uninitialised
  // manager gives NotInitialized.
  if (!_initialized) return FailToShow(type, AdErrorCode::NotInitialized, "Manager not initialized");
  if (!kind.enabled) return FailToShow(type, AdErrorCode::Disabled, "Ad kind disabled");
  if (state.display) return FailToShow(type, AdErrorCode::AlreadyDisplayed, "Another fullscreen ad is displayed");
  if (kind.state != LoadState::Loaded) return FailToShow(type, AdErrorCode::NotReady, "Ad not ready");
  if (type == AdType::Interstitial && !state.IntervalPassed())
    return FailToShow(type, AdErrorCode::IntervalNotPassed, "Interval not passed");

  // Taken after the checks, so a refused show does not use up a scripted outcome.
  const AdShowOutcome outcome = state.NextShow(type);
  kind.state = LoadState::Idle;  // the loaded ad is used up either way
  if (outcome.result == AdShowResult::FailToShow) {
    FailToShow(type, AdErrorCode::ShowFailed, outcome.error);
    std::weak_ptr<AdMediationManager> self = weak_from_this();
    // No display is created on this path, so the next load has to be requested here.
    SdkScheduler::Current().Schedule(0, [self, type] {
      if (auto manager = self.lock()) manager->Load(type);
    });
    return;
  }

  AdMediationState::Display display;
  display.manager = weak_from_this();
  display.type = type;
  display.outcome = outcome;
  display.length = outcome.length;
  // Stored at once to reserve the screen: a second Show in the same frame fails with
  // AlreadyDisplayed.
  state.display = display;
  auto& scheduler = SdkScheduler::Current();
  std::weak_ptr<AdMediationManager> self = weak_from_this();
  scheduler.Schedule(0, [self, type, placement] {
    auto manager = self.lock();
    AdMediationState& s = AdMediationState::Current();
    // By now the manager may be gone, or the reservation may have ended or belong to another kind.
    if (!manager || !s.display || s.display->type != type) return;
    s.display->shown = true;
    // The countdown starts here, when the ad appears, and not at the Show call.
    s.display->start = Time::UnscaledTime();
    auto& sched = SdkScheduler::Current();
    const bool watched = s.display->outcome.result == AdShowResult::Watched;
    s.display->endTimer = sched.Schedule(s.display->length,
                                         [watched] { AdMediationState::Current().EndDisplay(watched); });
    // A negative clickAfter means no click, and a click must come before the end: with length 5, a
    // value of 4 clicks and a value of 5 does not.
    if (s.display->outcome.clickAfter >= 0 && s.display->outcome.clickAfter < s.display->length)
      s.display->clickTimer = sched.Schedule(s.display->outcome.clickAfter, [self, type] {
        if (auto m = self.lock()) m->Events(type).Clicked.Invoke();
      });
    // The game is told to lose focus and pause before the events, so Shown handlers run after
    // those notices.
    if (s.settings.pauseGameWhileFullscreen) {
      Runtime::Current().SendApplicationFocus(false);
      Runtime::Current().SendApplicationPause(true);
    }
    AdKindEvents& events = manager->Events(type);
    events.Shown.Invoke();
    events.Impression.Invoke(manager->MakeImpression(type, placement));
  });
}

// Keeps one view per size, so repeated requests share it, and an unset size shares the view of the
// Banner size.
std::shared_ptr<AdBannerView> AdMediationManager::GetBannerView(AdSize size) {
  if (size == AdSize::Unset) size = AdSize::Banner;
  for (const auto& view : _banners)
    if (view->Size() == size) return view;
  auto view = std::make_shared<AdBannerView>(weak_from_this(), size);
  _banners.push_back(view);
  BannerLoad(view);
  return view;
}

void AdMediationManager::BannerLoad(const std::shared_ptr<AdBannerView>& view) {
  // Also stops a retry that comes due after banners were disabled.
  if (!_initialized || !KindOf(AdType::Banner).enabled || view->_loaded || view->_loading) return;
  view->_loading = true;
  const AdLoadOutcome outcome = AdMediationState::Current().NextLoad(AdType::Banner);
  std::weak_ptr<AdBannerView> weak = view;
  SdkScheduler::Current().Schedule(outcome.latency, [this, weak, filled = outcome.fill, self = weak_from_this()] {
    auto v = weak.lock();
    if (!v || !self.lock()) return;
    // Cleared before the retry is scheduled, or the guard above would turn that retry away.
    v->_loading = false;
    if (!filled) {
      SdkScheduler::Current().Schedule(AdMediationState::Current().settings.retryDelay, [this, weak, self] {
        if (auto again = weak.lock(); again && self.lock()) BannerLoad(again);
      });
      v->OnFailed.Invoke(*v, AdError{AdErrorCode::NoFill, "No fill"});
      return;
    }
    v->_loaded = true;
    KindOf(AdType::Banner).events.Loaded.Invoke();
    v->OnLoaded.Invoke(*v);
    // Covers a view activated before it loaded. If an OnLoaded handler has just activated it, the
    // callback queued by SetActive finds the refresh timer running and adds no second impression.
    if (v->_active) v->Impress();
  });
}

// Banners read as not ready here even when loaded, because IsReady answers for fullscreen kinds.
void AdMediationManager::OpenDebugger() const {
  std::string text = fmt::format("Ad mediation stand-in debugger, manager {}: initialised {}", _config.index,
                                 _initialized);
  for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::Rewarded, AdType::AppOpen}) {
    const Kind& kind = KindOf(type);
    text += fmt::format("; {} enabled {} ready {} unit \"{}\"", AdTypeName(type), kind.enabled, IsReady(type),
                        AdUnit(type));
  }
  Log::Info(text);
}

}  // namespace Engine::Sdk
