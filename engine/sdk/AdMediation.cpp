/*
 * Gives static access to the ad state of the current runtime: its settings, the scripted outcomes
 * and what is on screen. Setters write straight into that state, which managers and banner views
 * read when they load, show or refresh. A painter polls TryGetFullscreenAd and VisibleBanners,
 * while closing and clicking the fullscreen ad go through the scheduler, so their events do not
 * run inside the caller.
 */
#include "engine/sdk/AdMediation.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sdk/AdMediationState.h"
#include "engine/sdk/SdkScheduler.h"

namespace Engine::Sdk {

namespace {
// Looked up anew on each call, since the state belongs to the current runtime and must not be
// cached across runtimes.
AdMediationState& S() { return AdMediationState::Current(); }
}  // namespace

const char* AdMediation::Version() { return "1.0.0-standin"; }

std::shared_ptr<AdMediationManager> AdMediation::Manager(int index) {
  auto& managers = S().managers;
  // An index within range can still give null, because a slot stays empty until its manager is
  // built.
  if (index < 0 || index >= static_cast<int>(managers.size())) return nullptr;
  return managers[static_cast<std::size_t>(index)];
}

void AdMediation::ValidateIntegration() {
  const auto& s = S();
  int built = 0;
  for (const auto& m : s.managers) built += m ? 1 : 0;
  Log::Info(fmt::format(
      "Ad mediation stand-in integration check: version {}, {} of {} managers built, consent {}, audience {}, "
      "interstitial interval {} s, fill {}, no real ad network is linked",
      Version(), built, s.managers.size(), ConsentStatusName(s.consent), AudienceName(s.audience),
      s.interstitialInterval, s.settings.fill));
}

bool AdMediation::DebugMode() { return S().debugMode; }
void AdMediation::SetDebugMode(bool on) { S().debugMode = on; }
ConsentStatus AdMediation::UserConsent() { return S().consent; }
void AdMediation::SetUserConsent(ConsentStatus status) { S().consent = status; }
Audience AdMediation::TaggedAudience() { return S().audience; }
void AdMediation::SetTaggedAudience(Audience audience) { S().audience = audience; }
float AdMediation::InterstitialInterval() { return S().interstitialInterval; }
void AdMediation::SetInterstitialInterval(float seconds) { S().interstitialInterval = std::max(0.0f, seconds); }
// Moves the time of the last close to now, although no ad has closed.
void AdMediation::RestartInterstitialInterval() { S().lastInterstitialClose = Time::UnscaledTime(); }
float AdMediation::BannerRefreshInterval() { return S().bannerRefreshInterval; }
// Values under five seconds are raised, so 2 becomes 5. A banner timer already running keeps its
// old delay; the new one applies from the next refresh.
void AdMediation::SetBannerRefreshInterval(float seconds) { S().bannerRefreshInterval = std::max(5.0f, seconds); }
bool AdMediation::AllowInterstitialWhenRewardedCostsLess() { return S().allowInterstitialWhenRewardedCostsLess; }
void AdMediation::SetAllowInterstitialWhenRewardedCostsLess(bool allow) {
  S().allowInterstitialWhenRewardedCostsLess = allow;
}
bool AdMediation::IsMuted() { return S().muted; }
void AdMediation::SetMuted(bool muted) { S().muted = muted; }

void AdMediation::ScriptLoad(AdType type, AdLoadOutcome outcome) { S().loadScripts[type].push_back(outcome); }
void AdMediation::ScriptShow(AdType type, AdShowOutcome outcome) { S().showScripts[type].push_back(outcome); }

// A display exists from the moment Show accepts the ad, but shown is set one scheduled step later;
// between the two the screen is reserved with nothing on it.
bool AdMediation::IsFullscreenAdOnScreen() { return S().display && S().display->shown; }

bool AdMediation::TryGetFullscreenAd(FullscreenAdState& out) {
  const auto& display = S().display;
  if (!display || !display->shown) return false;
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  // On a 1080 by 1920 screen the shorter side gives 86.4, rounded to 86. The button then starts at
  // x 972.5 and y 21.5, a quarter of its size from the right and top edges.
  const float button = std::round(std::min(w, h) * 0.08f);
  out.type = display->type;
  out.label = fmt::format("Test advertisement · {}", AdTypeName(display->type));
  // Held at zero in case the painter asks after the length has run out but before the end timer
  // has fired.
  out.secondsLeft = std::max(0.0f, display->length - static_cast<float>(Time::UnscaledTime() - display->start));
  out.screen = {0, 0, w, h};
  out.closeButton = {w - button * 1.25f, button * 0.25f, button, button};
  return true;
}

std::vector<BannerState> AdMediation::VisibleBanners() {
  std::vector<BannerState> out;
  for (const auto& manager : S().managers) {
    if (!manager) continue;
    for (const auto& view : manager->_banners)
      if (view->IsVisible())
        out.push_back({view->RectInPixels(), fmt::format("Test advertisement · {}", AdSizeName(view->Size())), view});
  }
  return out;
}

void AdMediation::CloseFullscreenAd() {
  if (!IsFullscreenAdOnScreen()) return;
  SdkScheduler::Current().Schedule(0, [] {
    AdMediationState& s = AdMediationState::Current();
    // The ad may have ended by itself since the request, hence the second check. False marks the
    // ad as not watched to the end.
    if (s.display) s.EndDisplay(false);
  });
}

void AdMediation::ClickFullscreenAd() {
  if (!IsFullscreenAdOnScreen()) return;
  SdkScheduler::Current().Schedule(0, [] {
    AdMediationState& s = AdMediationState::Current();
    if (!s.display) return;
    if (auto manager = s.display->manager.lock()) manager->Events(s.display->type).Clicked.Invoke();
  });
}

}  // namespace Engine::Sdk
