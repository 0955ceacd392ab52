/*
 * Stands between the game and the ad mediation SDK. A startup hook leads to CreateManager, which
 * builds the SDK manager and subscribes the callbacks at the end of the file. Fullscreen shows go
 * through ShowInternal, which raises a shared visible flag before it asks the SDK; the SDK's
 * closed and failed callbacks lower the flag and raise the events the game listens to. A show
 * refused by the public show methods for want of a ready ad is answered on the next frame with a
 * closed event, so waiting code still gets an end. The state lives in AdsState, reached through
 * S().
 */
#include "framework/ads/AdsManager.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/sdk/AdMediation.h"
#include "framework/ads/BaseBannerLifecycle.h"
#include "framework/ads/SmallBannerAdLifecycle.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/EditorBridge.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/ORBEXSettings.h"
#include "framework/core/ServiceFade.h"
#include "framework/core/StartupHooks.h"

namespace ORBEX {
namespace {

using ADS::Core::AdsInterop;
using ADS::Core::BaseBannerLifecycle;
using Engine::Sdk::AdMediation;
using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

// Held as a system of the current Runtime instead of in static variables.
struct AdsState final : Engine::RuntimeSystem {
  AdsManager::ManagerPtr current;
  // A second, interstitial-only manager, made when the settings preset at least two. The shows in
  // this file use current.
  AdsManager::ManagerPtr promo;
  std::shared_ptr<Engine::Sdk::AdBannerView> bannerView;
  std::shared_ptr<BaseBannerLifecycle> bannerLifecycle;
  // Handlers added before the manager exists. CreateManager empties the list only after a
  // successful build.
  std::vector<Engine::Sdk::AdInitializedHandler> pendingInitialized;
  SafeEvent<void(bool)> adsEnabledEvent;
  SafeEvent<void()> bannerShownEvent, bannerHiddenEvent;
  SafeEvent<void()> interstitialShowEvent, interstitialClosedEvent;
  SafeEvent<void()> rewardedShowEvent, rewardedClosedEvent, rewardedCompletedEvent;
  // Callbacks of single rewarded shows. Whichever side gets the result is invoked and cleared, and
  // the other is cleared without running.
  SafeEvent<void()> rewardedSuccessfulOnceEvent, rewardedFailOnceEvent;
  AdsManager::AdSize bannerSize = AdsManager::AdSize::Unset;
  // The kind of the fullscreen ad this manager asked for last; one-shots attach only to a
  // rewarded ad on screen.
  AdsManager::AdType fullscreenType = AdsManager::AdType::None;
  bool lifecycleMade = false;
};

// Installs the default banner lifecycle on first use. The flag goes up before the install, so a
// call back into S() during the takeover does not install a second one.
AdsState& S() {
  AdsState& s = Engine::Runtime::Current().GetSystem<AdsState>();
  if (!s.lifecycleMade) {
    s.lifecycleMade = true;
    AdsManager::InstallBannerLifecycle(std::make_shared<ADS::Core::SmallBannerAdLifecycle>());
  }
  return s;
}

void Log(const std::string& message) { ORBEXDebugExtensions::Log(ORBEXDebug::ADS, message); }
void Warning(const std::string& message) { ORBEXDebugExtensions::Warning(ORBEXDebug::ADS, message); }
void Error(const std::string& message) { ORBEXDebugExtensions::Error(ORBEXDebug::ADS, message); }

// Small with Rewarded gives "Small, Rewarded". Bits without a name here are skipped.
std::string FlagNames(AdTypeFlags flags) {
  if (flags == AdTypeFlags::None) return "None";
  if (flags == AdTypeFlags::Everything) return "Everything";
  std::string out;
  const std::pair<AdTypeFlags, const char*> names[] = {{AdTypeFlags::Small, "Small"},
                                                       {AdTypeFlags::Interstitial, "Interstitial"},
                                                       {AdTypeFlags::Rewarded, "Rewarded"},
                                                       {AdTypeFlags::AppOpen, "AppOpen"}};
  for (const auto& [flag, name] : names)
    if (HasFlag(flags, flag)) out += (out.empty() ? "" : ", ") + std::string(name);
  return out;
}

// These plain casts need AdTypeFlags and AdFormats to keep the same bit values.
AdTypeFlags FlagsOf(Engine::Sdk::AdFormats formats) { return static_cast<AdTypeFlags>(formats); }
Engine::Sdk::AdFormats FormatsOf(AdTypeFlags flags) { return static_cast<Engine::Sdk::AdFormats>(flags); }

// A deferred rewarded failure runs only the callback of the show that failed, so one-shots
// of a show that started in the same frame keep waiting for their own result.
void DeferRewardFailure(AdsManager::Callback fail) {
  // Waiting a frame lets the caller see the false result before its fail callback runs. An
  // exception from the callback is logged and goes no further.
  NextFrameCall::Add([fail] {
    if (fail) {
      try {
        fail();
      } catch (const std::exception& e) {
        ORBEXDebugExtensions::Exception(ORBEXDebug::ADS, "Rewarded fail callback", e);
      } catch (...) {
        ORBEXDebugExtensions::UnknownException(ORBEXDebug::ADS, "Rewarded fail callback");
      }
    }
  });
}

// The closed event of a show that never started. The visibility event with false is raised
// again for waiters (a simulated transition), but only while no other fullscreen ad is up.
void AnnounceNothingOnScreen() {
  if (!AdsInterop::isFullscreenAdVisible()) AdsInterop::SetFullscreenAdVisible(false);
}

// The event comes first: if a listener starts a new show, the flag is up by the time of the
// announcement, which is then skipped.
void DeferredInterstitialClosed() {
  Log("Callback Interstitial Ad Closed");
  S().interstitialClosedEvent.Invoke();
  AnnounceNothingOnScreen();
}

void DeferredRewardClosed() {
  Log("Callback Rewarded Ad Closed");
  // The interval restarts just as it does after a rewarded ad that really closed.
  AdMediation::RestartInterstitialInterval();
  S().rewardedClosedEvent.Invoke();
  AnnounceNothingOnScreen();
}

// The promo manager passes false, so only its interstitial failures and closes are heard and its
// impressions are not saved.
void SubscribeFullscreenEvents(Engine::Sdk::AdMediationManager& manager, bool withRewarded) {
  auto& inter = manager.Events(AdsManager::AdType::Interstitial);
  inter.FailedToShow.Add(&AdsManager::CallbackInterstitialFail);
  inter.Closed.Add(&AdsManager::CallbackInterstitialClosed);
  if (!withRewarded) return;
  inter.Impression.Add(&AdsManager::CallbackSaveImpression);
  auto& rewarded = manager.Events(AdsManager::AdType::Rewarded);
  rewarded.Impression.Add(&AdsManager::CallbackSaveImpression);
  rewarded.FailedToShow.Add(&AdsManager::CallbackRewardFail);
  rewarded.Completed.Add(&AdsManager::CallbackRewardCompleted);
  rewarded.Closed.Add(&AdsManager::CallbackRewardClosed);
}

// Initialising this constant registers the hook; the value itself is not read.
const bool startupHook = StartupHooks::Register(StartupPhase::AfterSceneLoad, "AdsManager.AwakeManager",
                                                [] { AdsManager::AwakeManager(); });

}  // namespace

// --- events ---

void AdsManager::AddMediationInitialized(Engine::Sdk::AdInitializedHandler handler) {
  if (!handler) return;
  AdsState& s = S();
  // Until the manager exists, handlers wait in the queue and a duplicate is dropped. Afterwards
  // the handler goes straight to the SDK through a new builder.
  if (!s.current) {
    for (const auto& h : s.pendingInitialized)
      if (h == handler) return;
    s.pendingInitialized.push_back(std::move(handler));
    return;
  }
  AdMediation::BuildManager().WithCompletionListener(std::move(handler)).Build();
}

// Reaches only handlers still queued; one already handed to a builder stays there.
void AdsManager::RemoveMediationInitialized(const Engine::Sdk::AdInitializedHandler& handler) {
  std::erase(S().pendingInitialized, handler);
}

SafeEvent<void(bool)>& AdsManager::OnAdsEnabled() { return S().adsEnabledEvent; }
SafeEvent<void(AdTypeFlags)>& AdsManager::OnEnabledAdsChanged() { return AdsInterop::OnEnabledAdsChanged(); }
SafeEvent<void()>& AdsManager::OnBannerShown() { return S().bannerShownEvent; }
SafeEvent<void()>& AdsManager::OnBannerHidden() { return S().bannerHiddenEvent; }
SafeEvent<void()>& AdsManager::OnInterstitialShown() { return S().interstitialShowEvent; }
SafeEvent<void()>& AdsManager::OnInterstitialClosed() { return S().interstitialClosedEvent; }
SafeEvent<void()>& AdsManager::OnRewardedShown() { return S().rewardedShowEvent; }
SafeEvent<void()>& AdsManager::OnRewardedClosed() { return S().rewardedClosedEvent; }
SafeEvent<void()>& AdsManager::OnRewardedComplete() { return S().rewardedCompletedEvent; }

// --- queries ---

bool AdsManager::IsAdsEnabled() { return AdsInterop::AllowAdditionalAd(); }
bool AdsManager::IsAdsEnabled(AdTypeFlags types) {
  // True when no requested bit is missing from the enabled ones: asking for 0b110 with 0b010
  // enabled leaves 0b100, so false. None asks for nothing and gives true.
  return (static_cast<std::int32_t>(types) & ~static_cast<std::int32_t>(AdsInterop::enabledAds())) == 0;
}

// Banner readiness comes from the view, the two fullscreen kinds from the manager. Other types are
// never ready here.
bool AdsManager::IsAdReady(AdType type) {
  AdsState& s = S();
  if (type == AdType::Banner) return s.bannerView && s.bannerView->IsReady();
  if (type == AdType::Interstitial || type == AdType::Rewarded) return s.current && s.current->IsReady(type);
  return false;
}

bool AdsManager::IsAdsProcessing(AdType type) { return S().current && S().current->IsEnabled(type); }
// One flag serves both queries, so each is true for a fullscreen ad of either kind.
bool AdsManager::IsDisplayedInterstitial() { return AdsInterop::isFullscreenAdVisible(); }
bool AdsManager::IsDisplayedRewardedVideo() { return AdsInterop::isFullscreenAdVisible(); }

std::string AdsManager::GetInfoLastActiveAd(AdType type) {
  return Engine::PlayerPrefs::GetString(std::string(lastNetworkPrefs) + Engine::Sdk::AdTypeName(type), "");
}

ADS::Core::BaseBannerLifecycle* AdsManager::smallBannerLifecycle() { return S().bannerLifecycle.get(); }
bool AdsManager::GetBannerVisible() { return S().bannerLifecycle && S().bannerLifecycle->IsVisible(); }
// Before the view exists, size and position fall back to a standard banner at the bottom centre.
AdsManager::AdSize AdsManager::GetAdSize() { return S().bannerView ? S().bannerView->Size() : AdSize::Banner; }
AdsManager::AdPosition AdsManager::GetAdPos() {
  return S().bannerView ? S().bannerView->Position() : AdPosition::BottomCenter;
}
Engine::Vector2 AdsManager::GetBannerSizeInPX() {
  AdsState& s = S();
  if (!s.current || !s.bannerView) return {0, 0};
  return s.bannerView->SizeInPixels();
}

AdsManager::ManagerPtr AdsManager::current() { return S().current; }
AdsManager::ManagerPtr AdsManager::promo() { return S().promo; }
std::shared_ptr<Engine::Sdk::AdBannerView> AdsManager::bannerView() { return S().bannerView; }

// --- fullscreen shows ---

void AdsManager::ShowInterstitial() { ShowInterstitial(false); }

// The argument is unused; this overload differs by reporting the result. True also covers an ad
// that was already on screen, whose own close will raise the event, so only false queues one.
bool AdsManager::ShowInterstitial(bool) {
  const bool shown = ShowInternal(AdType::Interstitial, S().current);
  if (!shown) NextFrameCall::Add(&DeferredInterstitialClosed);
  return shown;
}

bool AdsManager::ShowRewardedVideoAd() {
  const bool shown = ShowInternal(AdType::Rewarded, S().current);
  if (!shown) NextFrameCall::Add(&DeferredRewardClosed);
  return shown;
}

bool AdsManager::ShowRewardedVideoAd(bool) { return ShowRewardedVideoAd(); }

void AdsManager::ShowRewardedAd(Callback success, Callback fail) {
  TryShowRewardedVideoAd(std::move(success), std::move(fail), false, false);
}

// Returns true when the callbacks are attached to a rewarded ad, new or already showing. On false
// the fail callback still runs, one frame later.
bool AdsManager::TryShowRewardedVideoAd(Callback successful, Callback fail, bool, bool) {
  AdsState& s = S();
  if (AdsInterop::isFullscreenAdVisible()) {
    // A reward can come only from a rewarded ad, so attaching to another kind would leave the
    // callbacks without a result.
    if (s.fullscreenType != AdType::Rewarded) {
      Warning("Rewarded video ad not shown: another fullscreen ad is on screen.");
      DeferRewardFailure(std::move(fail));
      return false;
    }
    Warning("Rewarded video ad already displayed, subscribed to current shown.");
    s.rewardedSuccessfulOnceEvent.Add(std::move(successful));
    s.rewardedFailOnceEvent.Add(std::move(fail));
    return true;
  }
  if (!ShowInternal(AdType::Rewarded, s.current)) {
    DeferRewardFailure(std::move(fail));
    NextFrameCall::Add(&DeferredRewardClosed);
    return false;
  }
  // Added only after the show was accepted, so a refused one leaves no callback behind for a later
  // ad to run.
  s.rewardedSuccessfulOnceEvent.Add(std::move(successful));
  s.rewardedFailOnceEvent.Add(std::move(fail));
  return true;
}

// Tries a rewarded ad only; no interstitial follows a refusal.
bool AdsManager::ShowRewardedElseInterAd(Callback successful, Callback fail, bool) {
  return TryShowRewardedVideoAd(std::move(successful), std::move(fail), false, false);
}

// A banner request always reports true. Fullscreen types go directly to ShowInternal, so a refusal
// here queues no closed event.
bool AdsManager::Show(AdType type) {
  if (type == AdType::Banner) {
    ShowSmallBanner();
    return true;
  }
  return ShowInternal(type, S().current);
}

void AdsManager::ResetLastInterstitialTime() { AdMediation::RestartInterstitialInterval(); }

// The common gate of the fullscreen shows. It refuses other types, a missing manager and an ad
// that is not ready, and changes state only once these checks have passed.
bool AdsManager::ShowInternal(AdType type, const ManagerPtr& manager) {
  if (type != AdType::Interstitial && type != AdType::Rewarded) return false;
  const std::string name = Engine::Sdk::AdTypeName(type);
  if (AdsInterop::isFullscreenAdVisible()) {
    Error("Show " + name + " failed: Fullscreen Ad already visible");
    // Counts as shown, so callers queue no closed event while the other ad is still up.
    return true;
  }
  if (!manager) {
    Error("Show " + name + " failed: Ads Manager bridge not created");
    return false;
  }
  if (!manager->IsReady(type)) {
    Log("Show " + name + " failed. Ad not ready.");
    return false;
  }
  AdsState& s = S();
  // State is set before the SDK call because a callback may arrive inside it; raising the flag
  // afterwards could leave it up for an ad that had already failed.
  s.fullscreenType = type;
  AdsInterop::SetFullscreenAdVisible(true);
  // Listeners hear this before the ad appears. If the SDK then fails to show it, the failure
  // callback raises the matching closed event.
  if (type == AdType::Interstitial) s.interstitialShowEvent.Invoke();
  else s.rewardedShowEvent.Invoke();
  Log("Call Show " + name);
  manager->Show(type);
  return true;
}

// --- banner ---

void AdsManager::ShowSmallBanner() {
  if (auto* lifecycle = smallBannerLifecycle()) lifecycle->Show();
}
// The position is set first, so the banner is shown in its new place.
void AdsManager::ShowSmallBanner(AdPosition position) {
  SetBannerPosition(position);
  ShowSmallBanner();
}
void AdsManager::HideSmallBanner() {
  if (auto* lifecycle = smallBannerLifecycle()) lifecycle->Hide();
}
void AdsManager::SetBannerPosition(AdPosition position) {
  if (auto* lifecycle = smallBannerLifecycle()) lifecycle->SetPositionInternal(position);
}
// The size is ignored; only the position changes.
void AdsManager::RefreshSmallBanner(AdPosition position, AdSize) { SetBannerPosition(position); }
void AdsManager::RefreshSmallBannerForCurrentScene() {
  if (auto* lifecycle = smallBannerLifecycle()) lifecycle->RefreshForCurrentScene();
}

// Events are raised before the view changes. Without a view, activation takes the hidden path, as
// nothing can be on screen.
void AdsManager::SetBannerActiveInternal(bool active) {
  AdsState& s = S();
  if (active && s.bannerView) {
    s.bannerShownEvent.Invoke();
    s.bannerView->SetActive(true);
    return;
  }
  s.bannerHiddenEvent.Invoke();
  if (s.bannerView) s.bannerView->SetActive(false);
}

void AdsManager::InstallBannerLifecycle(std::shared_ptr<BaseBannerLifecycle> next) {
  if (!next) return;
  // Reads the state directly, since S() would install the default first. Setting the flag also
  // keeps S() from later replacing a lifecycle installed before its first call.
  AdsState& s = Engine::Runtime::Current().GetSystem<AdsState>();
  s.lifecycleMade = true;
  std::shared_ptr<BaseBannerLifecycle> previous = s.bannerLifecycle;
  if (previous == next) return;
  // Stored before TakeOver, so code called from there finds the new lifecycle. The local pointer
  // keeps the old one alive for the handover; it is null on the first install.
  s.bannerLifecycle = next;
  next->TakeOver(previous.get());
}

// --- start ---

void AdsManager::AwakeManager() {
  AwakeStatic::Done("AdsManager");
  ORBEXDebugExtensions::SetEnabled(ORBEXDebug::ADS, AdMediation::DebugMode());
  S();  // the default banner lifecycle exists from the start
  // The editor gets its manager at once, other builds after startDelaySeconds.
  if (Utility::EditorBridge::isEditor()) {
    CreateManager();
    return;
  }
  DelayedCallHandler::DelayedCallScaled([] { AdsManager::CreateManager(); }, startDelaySeconds, true);
}

// Does nothing once a manager exists. Each failure returns with current still null, so a later
// call can try again.
void AdsManager::CreateManager() {
  AdsState& s = S();
  if (s.current) return;
  const ORBEXSettingsData& settings = ORBEXSettings::settings();
  // Restarting the interval makes the first interstitial wait as if one had just been shown.
  if (settings.interstitial_ad_startup_delay) AdMediation::RestartInterstitialInterval();
  AdMediation::SetAllowInterstitialWhenRewardedCostsLess(true);

  Engine::Sdk::AdMediationBuilder builder = AdMediation::BuildManager();
  // The size is remembered for GetBannerView below, while the builder itself gets Unset. A size
  // kept from an earlier attempt wins over the preset, and Banner is the last resort.
  if (s.bannerSize == AdSize::Unset) s.bannerSize = builder.PresetBannerSize();
  builder.WithBannerSize(AdSize::Unset);
  if (s.bannerSize == AdSize::Unset) s.bannerSize = AdSize::Banner;

  const Engine::Sdk::AdFormats preset = builder.PresetAllowedFormats();
  const AdTypeFlags r = AdsInterop::InitAndGetAd(FlagsOf(preset), settings.minimum_ad_types);

  // Tracking is allowed only with the user's explicit consent.
  const bool tracking = AdMediation::UserConsent() == Engine::Sdk::ConsentStatus::Accepted;
  // A copy, because completion may come after the queue is cleared, and a failed build must leave
  // the queue intact.
  std::vector<Engine::Sdk::AdInitializedHandler> listeners = s.pendingInitialized;
  try {
    // Masking with the preset keeps out any format the settings did not allow, whatever
    // InitAndGetAd returned.
    builder.WithEnabledFormats(FormatsOf(r) & preset)
        .WithMediationExtras(AdsManager::dataProcessingExtra, "LDU")
        .WithMediationExtras(AdsManager::advertiserTrackingExtra, tracking ? "1" : "0")
        .WithCompletionListener([listeners](const Engine::Sdk::AdInitialConfiguration& config) {
          for (const auto& listener : listeners) {
            // Each listener has its own try, so one that throws does not stop those after it.
            try {
              listener(config);
            } catch (const std::exception& e) {
              ORBEXDebugExtensions::Exception(ORBEXDebug::ADS, "Initialization listener", e);
            } catch (...) {
              ORBEXDebugExtensions::UnknownException(ORBEXDebug::ADS, "Initialization listener");
            }
          }
        });
    s.current = builder.Build();
  } catch (const std::logic_error& e) {
    Error(std::string("Initialization failed: ") + e.what());
    return;
  } catch (const std::exception& e) {
    ORBEXDebugExtensions::Exception(ORBEXDebug::ADS, "Initialization", e);
    return;
  } catch (...) {
    ORBEXDebugExtensions::UnknownException(ORBEXDebug::ADS, "Initialization");
    return;
  }
  if (!s.current) {
    Error("Initialization failed: the SDK built no manager");
    return;
  }
  s.pendingInitialized.clear();

  // Subscribed only after a successful build, so retries cannot add these handlers twice.
  AdsInterop::OnEnabledAdsChanged().Add(&AdsManager::CallEnabledAdsChanged);
  AdsInterop::OnMuteSoundsChanged().Add(&AdsManager::CallMuteSoundsChanged);

  s.bannerView = s.current->GetBannerView(s.bannerSize);
  s.bannerView->OnImpression.Add(&AdsManager::CallbackBannerImpression);
  s.bannerView->OnFailed.Add(&AdsManager::CallbackBannerFail);
  SubscribeFullscreenEvents(*s.current, true);

  // Ads on returning to the app are switched on only when the audience is not tagged as children.
  if (AdMediation::TaggedAudience() == Engine::Sdk::Audience::Children) AdsInterop::SetChildrenAudience(true);
  else s.current->SetAppReturnAds(true);

  // Needs bannerView in place, without which SetBannerActiveInternal cannot activate anything.
  if (s.bannerLifecycle) s.bannerLifecycle->RestoreImpression();

  // Index 1 is the second preset manager, hence the count check. The builder is reused, so the
  // extras and the completion listener are cleared; otherwise the queued listeners would be
  // attached to this manager too.
  if (HasFlag(r, AdTypeFlags::Interstitial) && builder.PresetManagerCount() >= 2) {
    s.promo = builder.WithEnabledFormats(Engine::Sdk::AdFormats::Interstitial)
                  .WithManagerAtIndex(1)
                  .ClearMediationExtras()
                  .WithCompletionListener({})
                  .Build();
    if (s.promo) SubscribeFullscreenEvents(*s.promo, false);
  }
}

// --- SDK callbacks ---

void AdsManager::CallbackInterstitialClosed() {
  Log("Callback Interstitial Ad Closed");
  S().interstitialClosedEvent.Invoke();
  AdsInterop::SetFullscreenAdVisible(false);
}

void AdsManager::CallbackInterstitialFail(const Engine::Sdk::AdError& error) {
  Warning("Interstitial Ad Failed to Show: " + error.message);
  AdsInterop::SetFullscreenAdVisible(false);
  S().interstitialClosedEvent.Invoke();
}

// Dropping the fail callbacks here matters because the closed callback runs any that remain, which
// would report a paid ad as unpaid. The flag stays up until that close.
void AdsManager::CallbackRewardCompleted() {
  Log("Callback Rewarded Ad Completed");
  AdsState& s = S();
  s.rewardedSuccessfulOnceEvent.InvokeAndClear();
  s.rewardedFailOnceEvent.Clear();
  s.rewardedCompletedEvent.Invoke();
}

// The flag is lowered before the callbacks run. The closed event is raised as well, so code
// waiting for the end of the show is released.
void AdsManager::CallbackRewardFail(const Engine::Sdk::AdError& error) {
  Warning("Rewarded Ad Failed to Show: " + error.message);
  AdsState& s = S();
  AdsInterop::SetFullscreenAdVisible(false);
  s.rewardedFailOnceEvent.InvokeAndClear();
  s.rewardedSuccessfulOnceEvent.Clear();
  s.rewardedClosedEvent.Invoke();
}

void AdsManager::CallbackRewardClosed() {
  Log("Callback Rewarded Ad Closed");
  AdsState& s = S();
  AdMediation::RestartInterstitialInterval();
  // After a completed ad this list is already empty. Anything left means the ad closed without a
  // reward, so it counts as a failure.
  s.rewardedFailOnceEvent.InvokeAndClear();
  s.rewardedSuccessfulOnceEvent.Clear();
  s.rewardedClosedEvent.Invoke();
  AdsInterop::SetFullscreenAdVisible(false);
}

// Stores text such as "Net(42)", or just "Net" without a creative id, under a key for each ad
// type; GetInfoLastActiveAd reads it back.
void AdsManager::CallbackSaveImpression(const Engine::Sdk::AdImpression& impression) {
  std::string network = impression.networkName;
  if (!impression.creativeId.empty()) network += "(" + impression.creativeId + ")";
  Engine::PlayerPrefs::SetString(std::string(lastNetworkPrefs) + Engine::Sdk::AdTypeName(impression.type), network);
  // The value is set now, but the write to storage is left to the next frame.
  NextFrameCall::SavePrefs();
}

// Raises no shown event; that comes from SetBannerActiveInternal.
void AdsManager::CallbackBannerImpression(Engine::Sdk::AdBannerView&, const Engine::Sdk::AdImpression& impression) {
  Log("Callback Banner Ad Shown");
  CallbackSaveImpression(impression);
}

void AdsManager::CallbackBannerFail(Engine::Sdk::AdBannerView&, const Engine::Sdk::AdError& error) {
  Log("Callback Banner Ad Failed to Show with error: " + error.message);
}

void AdsManager::CallEnabledAdsChanged(AdTypeFlags flags) {
  Log("Call Enabled Ads Changed to " + FlagNames(flags));
  // Before the manager exists there is nothing to switch, but the event below is still raised. The
  // Small flag controls the Banner type, and AppOpen is not passed on.
  if (const ManagerPtr& manager = S().current) {
    manager->SetEnabled(AdType::Banner, HasFlag(flags, AdTypeFlags::Small));
    manager->SetEnabled(AdType::Interstitial, HasFlag(flags, AdTypeFlags::Interstitial));
    manager->SetEnabled(AdType::Rewarded, HasFlag(flags, AdTypeFlags::Rewarded));
  }
  // Listeners get the general answer that IsAdsEnabled() gives, not the changed flags.
  S().adsEnabledEvent.Invoke(AdsInterop::AllowAdditionalAd());
}

void AdsManager::CallMuteSoundsChanged(bool mute) {
  Log(std::string("Call Mute Sounds Changed to ") + (mute ? "True" : "False"));
  AdMediation::SetMuted(mute);
}

}  // namespace ORBEX
