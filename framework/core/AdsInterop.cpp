/*
 * Holds the process-wide ad switches and tells listeners when they change. Each public entry point
 * goes through S(), which works out the enabled set on first use; InitAndGetAd then narrows it to
 * the kinds the app supports. SetEnabledAds clamps, stores and announces a new set. The stored
 * number is read back only as a choice between the supported set and the minimum.
 */
#include "framework/core/AdsInterop.h"

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/scene/PlayerPrefs.h"
#include "framework/core/EditorBridge.h"
#include "framework/core/NextFrameCall.h"

namespace ORBEX::ADS::Core {
namespace {

struct State {
  bool initialised = false;
  SafeEvent<void(AdTypeFlags)> enabledAdsChange;
  SafeEvent<void(bool)> mutedSoundsChange;
  SafeEvent<void(bool)> fullscreenAdVisibilityChanged;
  AdTypeFlags enabled = AdTypeFlags::None;
  bool mute = false;
  bool fullscreenVisible = false;
  bool children = false;
  AdTypeFlags minimum = AdTypeFlags::None;
  AdTypeFlags supported = AdTypeFlags::Everything;
};

State& RawState() {
  static State state;
  return state;
}

// The state outlives a runtime, so the reset replaces it whole: listeners are dropped and the next
// use reads the preferences again.
const bool resetWithRuntime = [] {
  Engine::Runtime::AddResetHook([] { RawState() = State{}; });
  return true;
}();

// The first use of the class works out the enabled set as if with every kind supported.
State& S() {
  State& s = RawState();
  if (!s.initialised) {
    // Set before the call, because InitAndGetAd itself enters S() and would otherwise recurse
    // without end.
    s.initialised = true;
    AdsInterop::InitAndGetAd(AdTypeFlags::Everything, AdTypeFlags::None);
  }
  return s;
}

// The supported mask is applied last, so a minimum kind that is not supported is dropped.
AdTypeFlags Clamp(AdTypeFlags v, const State& s) { return (v | s.minimum) & s.supported; }

}  // namespace

AdTypeFlags AdsInterop::InitAndGetAd(AdTypeFlags supported, AdTypeFlags minimum) {
  State& s = S();  // as every entry point: the first-use pass runs first, once
  s.supported = supported;
  s.minimum = minimum;
  // None doubles as "not decided yet"; a set decided earlier is kept unless a stored value
  // overrides it.
  AdTypeFlags candidate = s.enabled != AdTypeFlags::None ? s.enabled : supported;
  if (Engine::PlayerPrefs::HasKey(enabledAdTypesInPrefs))
    candidate = Engine::PlayerPrefs::GetInt(enabledAdTypesInPrefs, 1) > 0 ? supported : minimum;
  // A set already in use changes through SetEnabledAds, which stores and announces it. The return
  // value is the candidate before clamping, so it can be wider than enabledAds().
  if (s.enabled != AdTypeFlags::None) {
    SetEnabledAds(candidate);
    return candidate;
  }
  // From an empty set the result is taken over silently: nothing is stored and no event is raised.
  s.enabled = Clamp(candidate, s);
  return s.enabled;
}

AdTypeFlags AdsInterop::enabledAds() { return S().enabled; }

void AdsInterop::SetEnabledAds(AdTypeFlags value) {
  State& s = S();
  value = Clamp(value, s);
  if (value == s.enabled) return;
  // The minimum is stored as 0 whatever its flags are, so that the next start takes the minimum
  // branch in InitAndGetAd.
  Engine::PlayerPrefs::SetInt(enabledAdTypesInPrefs, value == s.minimum ? 0 : static_cast<int>(value));
  NextFrameCall::SavePrefs();
  // Assigned before the event, so listeners that ask enabledAds() see the new set.
  s.enabled = value;
  s.enabledAdsChange.Invoke(value);
}

AdTypeFlags AdsInterop::minimumAds() { return S().minimum; }
void AdsInterop::SetMinimumAds(AdTypeFlags value) { S().minimum = value; }
AdTypeFlags AdsInterop::supportedAds() { return S().supported; }
void AdsInterop::SetSupportedAds(AdTypeFlags value) { S().supported = value; }
bool AdsInterop::isFullscreenAdVisible() { return S().fullscreenVisible; }
void AdsInterop::SetFullscreenAdVisible(bool visible) {
  State& s = S();
  s.fullscreenVisible = visible;
  s.fullscreenAdVisibilityChanged.Invoke(visible);
}
bool AdsInterop::muteSounds() { return S().mute; }
void AdsInterop::SetMuteSounds(bool mute) {
  State& s = S();
  if (s.mute == mute) return;
  s.mute = mute;
  s.mutedSoundsChange.Invoke(mute);
}
bool AdsInterop::isChildrenAudience() { return S().children; }
void AdsInterop::SetChildrenAudience(bool children) { S().children = children; }

// True only when more than the minimum is enabled, and only in the editor or on a mobile platform.
bool AdsInterop::AllowAdditionalAd() {
  State& s = S();
  return s.enabled != AdTypeFlags::None && s.enabled != s.minimum &&
         (Utility::EditorBridge::isEditor() || Engine::Application::IsMobilePlatform());
}

SafeEvent<void(AdTypeFlags)>& AdsInterop::OnEnabledAdsChanged() { return S().enabledAdsChange; }
SafeEvent<void(bool)>& AdsInterop::OnMuteSoundsChanged() { return S().mutedSoundsChange; }
SafeEvent<void(bool)>& AdsInterop::OnFullscreenAdVisibilityChanged() { return S().fullscreenAdVisibilityChanged; }

}  // namespace ORBEX::ADS::Core
