/*
 * Decides whether and where the small banner appears, from the scene's defaults, overrides made by
 * callers, and the screen fade. RestoreImpression works out the result and ShowInternal registers
 * this object among the ordered views; OnVisibilityChanged then switches the SDK view. Hiding
 * skips that detour and switches the view off at once. While the screen is faded, calls only
 * record their override, and it is applied when the screen is fully visible again.
 */
#include "framework/ads/BaseBannerLifecycle.h"

#include <climits>
#include <exception>
#include <typeinfo>

#include "engine/core/Application.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/EditorBridge.h"
#include "framework/core/FrameworkEnums.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/OrderedViewsManager.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/core/ServiceFade.h"

namespace ORBEX::ADS::Core {
namespace {

using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

void Log(const std::string& message) { ORBEXDebugExtensions::Log(ORBEXDebug::ADS, message); }
std::string NameOf(Engine::Sdk::AdPosition position) { return Engine::Sdk::AdPositionName(position); }

}  // namespace

// The old lifecycle leaves the fade receivers and ordered views before this one joins them. The
// flags are copied before AddView because OnVisibilityChanged decides by shouldVisible and
// visibleNow. With no previous lifecycle, only the fade registration is made.
void BaseBannerLifecycle::TakeOver(BaseBannerLifecycle* previous) {
  positionByAPI = AdPosition::Undefined;
  if (previous) {
    ServiceFade::RemoveReceiver(previous);
    // A replaced lifecycle left among the ordered views would switch the banner on again.
    const bool wasRegistered = previous->_registered;
    OrderedViewsManager::RemoveView(previous);
    previous->_registered = false;
    visibleNow = previous->visibleNow;
    shouldVisible = previous->shouldVisible;
    visibleByAPI = previous->visibleByAPI;
    positionByAPI = previous->positionByAPI;
    if (wasRegistered) {
      _registered = true;
      OrderedViewsManager::AddView(this, GetVisibleOrder());
    }
  }
  ServiceFade::AddReceiver(this);
}

// Compares the dynamic type, not the instance: two lifecycles of the same class count as equal
// receivers.
bool BaseBannerLifecycle::Equals(const IFadeCallbackReceiver& other) const { return typeid(*this) == typeid(other); }

bool BaseBannerLifecycle::IsVisibleOnScene(const std::string&) { return true; }
// The lowest possible int, so a view with any larger order outranks the default banner.
int BaseBannerLifecycle::GetVisibleOrder() { return INT_MIN; }
BaseBannerLifecycle::AdPosition BaseBannerLifecycle::GetPositionOnScene(const std::string&) {
  return AdPosition::BottomCenter;
}
// Undefined makes the banner hide during a fade; an override returning a real position keeps it up
// there.
BaseBannerLifecycle::AdPosition BaseBannerLifecycle::GetPositionOnScreenFade() { return AdPosition::Undefined; }
void BaseBannerLifecycle::OnPositionChanged(AdPosition) {}

void BaseBannerLifecycle::Show() {
  visibleByAPI = stateVisible;
  Log("Force show banner until end of scene");
  if (!screenIsFaded) ShowInternal();
}

void BaseBannerLifecycle::Hide() {
  visibleByAPI = stateGone;
  Log("Force hide banner until end of scene");
  if (!screenIsFaded) HideInternal();
}

void BaseBannerLifecycle::SetPositionInternal(AdPosition position) {
  positionByAPI = position;
  Log("Force change banner position to " + NameOf(position) + " until end of scene");
  if (!screenIsFaded) SetPositionNative(position);
}

void BaseBannerLifecycle::OverrideSettings(std::optional<bool> visible, AdPosition position) {
  // The position goes first, so Show below already works with the new one. An empty visible only
  // drops the earlier override and leaves the current display as it is.
  SetPositionInternal(position);
  if (!visible) visibleByAPI = stateNotDefined;
  else if (*visible) Show();
  else Hide();
}

// Drops both overrides. During a fade RestoreImpression returns early, and the scene's defaults
// apply once the screen is visible.
void BaseBannerLifecycle::RefreshForCurrentScene() {
  visibleByAPI = stateNotDefined;
  positionByAPI = AdPosition::Undefined;
  RestoreImpression();
}

void BaseBannerLifecycle::RestoreImpression() {
  if (screenIsFaded) return;
  const std::string scene = SceneManagement::SceneLoaderBase::GetCurrentSceneName();
  if (!IsVisible(scene)) {
    HideInternal();
    return;
  }
  const AdPosition position = GetPosition(scene);
  Log("Banner can be visible with position " + NameOf(position));
  // Set before showing, so the banner does not first appear in its old place.
  SetPositionNative(position);
  ShowInternal();
}

// A caller's override wins over the scene rules: after Show the banner is allowed even in
// InitScene, which is otherwise refused before IsVisibleOnScene is asked.
bool BaseBannerLifecycle::IsVisible(const std::string& onScene) {
  if (visibleByAPI == stateVisible) return true;
  if (visibleByAPI == stateGone) {
    Log("Banner not visible: lifecycle is overridden until end of scene.");
    return false;
  }
  if (onScene != "InitScene" && IsVisibleOnScene(onScene)) return true;
  Log("Banner not visible: Scene " + onScene + " in lifecycle black list");
  return false;
}

BaseBannerLifecycle::AdPosition BaseBannerLifecycle::GetPosition(const std::string& onScene) {
  if (positionByAPI != AdPosition::Undefined) return positionByAPI;
  // With no scene name there is nothing to look up, so the banner keeps the position the manager
  // reports.
  if (onScene.empty()) return AdsManager::GetAdPos();
  return GetPositionOnScene(onScene);
}

bool BaseBannerLifecycle::IsAllowedToShow() {
  BaseBannerLifecycle* current = AdsManager::smallBannerLifecycle();
  if (!current) {
    ORBEXDebugExtensions::Warning(ORBEXDebug::ADS, "Banner not visible: Banner Lifecycle not found");
    return false;
  }
  // A lifecycle that is no longer in force must not drive the banner, so it is refused without a
  // log entry.
  if (current != this) return false;
  if (!Utility::EditorBridge::isEditor() && !Engine::Application::IsMobilePlatform()) {
    Log("Banner not visible: current runtime platform not supported!");
    return false;
  }
  if (!AdsManager::bannerView()) {
    Log("Banner not visible: the SDK's ad view is not created yet");
    return false;
  }
  if (AdsManager::IsAdsEnabled(AdTypeFlags::Small)) return true;
  Log("Banner not visible: the banner kind is disabled in the ads manager");
  return false;
}

void BaseBannerLifecycle::ShowInternal() {
  // Recorded before the checks, so the wish outlives a refusal and is handed on by TakeOver.
  shouldVisible = true;
  if (!IsAllowedToShow()) return;
  _registered = true;
  OrderedViewsManager::AddView(this, GetVisibleOrder());
}

void BaseBannerLifecycle::HideInternal() {
  visibleNow = false;
  // Cleared before RemoveView: any OnVisibilityChanged call made from there returns early, and the
  // last line alone switches the view off.
  shouldVisible = false;
  _registered = false;
  OrderedViewsManager::RemoveView(this);
  AdsManager::SetBannerActiveInternal(false);
}

void BaseBannerLifecycle::SetPositionNative(AdPosition position) {
  if (auto view = AdsManager::bannerView()) view->SetPosition(position);
  // OnPositionChanged can be overridden. Its exceptions are logged and stop here, so
  // RestoreImpression still goes on to ShowInternal.
  try {
    OnPositionChanged(position);
  } catch (const std::exception& e) {
    ORBEXDebugExtensions::Exception(ORBEXDebug::ADS, "On position changed", e);
  } catch (...) {
    ORBEXDebugExtensions::UnknownException(ORBEXDebug::ADS, "On position changed");
  }
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
  // Ignores calls while no banner is wanted and repeats of the current state.
  if (!shouldVisible || visible == visibleNow) return;
  if (!AdsManager::bannerView()) {
    ORBEXDebugExtensions::Warning(ORBEXDebug::ADS, "Banner show requested before the SDK's ad view exists");
    // visibleNow is left unchanged, so a later call with the same value is not mistaken for a
    // repeat.
    return;
  }
  visibleNow = visible;
  Log(visible ? "Banner requested to show on the SDK view" : "Banner not visible: found view with higher order");
  AdsManager::SetBannerActiveInternal(visible);
}

void BaseBannerLifecycle::OnScreenBeganToGetDark() {
  // Clearing here is what ends an override with its scene. Overrides made later, while the screen
  // is dark, survive and apply to the next reveal.
  visibleByAPI = stateNotDefined;
  screenIsFaded = true;
  positionByAPI = AdPosition::Undefined;
  const AdPosition onFade = GetPositionOnScreenFade();
  if (onFade == AdPosition::Undefined) {
    Log("Banner Hidden on screen began to get dark");
    HideInternal();
    return;
  }
  if (!IsAllowedToShow()) return;
  if (auto view = AdsManager::bannerView()) view->SetPosition(onFade);
  // The banner kept up during a fade is switched on directly, without passing through the ordered
  // views.
  AdsManager::SetBannerActiveInternal(true);
}

void BaseBannerLifecycle::OnScreenBecameFullyVisible() {
  // Must be cleared first, because RestoreImpression does nothing while it is set.
  screenIsFaded = false;
  RestoreImpression();
}

}  // namespace ORBEX::ADS::Core
