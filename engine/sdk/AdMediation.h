#pragma once
// AdMediation: the global side of the ad-mediation stand-in: its settings (debug mode,
// consent, audience, interstitial interval, mute), the builder, the integration check, the
// scripted outcomes for tests, and what is on screen for a painter. State lives in the
// current runtime, so each test starts from the settings file.
//
// Windowed runs draw FullscreenAd() as a full-screen panel labelled as a test advertisement
// with its countdown and a close button, and VisibleBanners() as strips at their rects.
#include <memory>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/sdk/AdBannerView.h"
#include "engine/sdk/AdConsent.h"
#include "engine/sdk/AdMediationBuilder.h"
#include "engine/sdk/AdScript.h"

namespace Engine::Sdk {

struct FullscreenAdState {
  AdType type = AdType::None;
  std::string label;      // "Test advertisement · Interstitial"
  float secondsLeft = 0;  // until the ad closes itself
  Rect screen;            // the whole screen, pixels, top-left origin
  Rect closeButton;       // top-right corner
};

struct BannerState {
  Rect rect;
  std::string label;
  std::shared_ptr<AdBannerView> view;  // for the painter's taps
};

class AdMediation {
 public:
  static const char* Version();
  static AdMediationBuilder BuildManager() { return AdMediationBuilder(); }
  // The built manager of that index, or null.
  static std::shared_ptr<AdMediationManager> Manager(int index);
  // Logs what is configured, as the SDK's integration check does.
  static void ValidateIntegration();

  static bool DebugMode();
  static void SetDebugMode(bool on);
  static ConsentStatus UserConsent();
  static void SetUserConsent(ConsentStatus status);
  static Audience TaggedAudience();
  static void SetTaggedAudience(Audience audience);
  static float InterstitialInterval();
  static void SetInterstitialInterval(float seconds);
  // The interval counts again from now.
  static void RestartInterstitialInterval();
  static float BannerRefreshInterval();
  static void SetBannerRefreshInterval(float seconds);
  static bool AllowInterstitialWhenRewardedCostsLess();
  static void SetAllowInterstitialWhenRewardedCostsLess(bool allow);
  static bool IsMuted();
  static void SetMuted(bool muted);

  // Outcomes for the next load requests or shows of a kind, in order.
  static void ScriptLoad(AdType type, AdLoadOutcome outcome);
  static void ScriptShow(AdType type, AdShowOutcome outcome);

  // --- on screen ---
  static bool IsFullscreenAdOnScreen();
  static bool TryGetFullscreenAd(FullscreenAdState& out);
  static std::vector<BannerState> VisibleBanners();
  // The player's close button: closes at once (a rewarded ad before its end gives no reward).
  static void CloseFullscreenAd();
  static void ClickFullscreenAd();
};

}  // namespace Engine::Sdk
