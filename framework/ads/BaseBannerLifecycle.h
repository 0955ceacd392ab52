#pragma once
// BaseBannerLifecycle: the small banner's rules. Each scene says whether the banner shows and
// where; the banner goes while the screen fades between scenes and gives way to every view
// the ordered views put above it. Game code may force it visible, hidden or elsewhere, but
// only until the screen next begins to darken. The ad manager holds one lifecycle at a time;
// a new one takes over the state of the one it replaces (AdsManager::InstallBannerLifecycle).
#include <optional>
#include <string>

#include "engine/sdk/AdPosition.h"
#include "framework/core/IFadeCallbackReceiver.h"
#include "framework/core/IOrderedView.h"

namespace ORBEX::ADS::Core {

class BaseBannerLifecycle : public IFadeCallbackReceiver, public IOrderedView {
 public:
  using AdPosition = Engine::Sdk::AdPosition;
  static constexpr unsigned char stateNotDefined = 0;
  static constexpr unsigned char stateVisible = 1;
  static constexpr unsigned char stateGone = 2;

  BaseBannerLifecycle() = default;
  ~BaseBannerLifecycle() override = default;
  BaseBannerLifecycle(const BaseBannerLifecycle&) = delete;
  BaseBannerLifecycle& operator=(const BaseBannerLifecycle&) = delete;

  // Called once when this lifecycle comes into force: carries over the forced values and the
  // visibility of `previous` (not the fade state) and takes its place among the fade
  // receivers and the ordered views.
  void TakeOver(BaseBannerLifecycle* previous);

  void OnScreenBeganToGetDark() override;
  void OnScreenBecameFullyVisible() override;
  void OnVisibilityChanged(bool visible) override;
  // One lifecycle of each run-time type counts as one fade receiver.
  bool Equals(const IFadeCallbackReceiver& other) const override;

  virtual bool IsVisibleOnScene(const std::string& scene_name);
  // The lowest order: every other ordered view is above the banner.
  virtual int GetVisibleOrder();
  virtual AdPosition GetPositionOnScene(const std::string& scene_name);
  // Undefined: no banner while the screen darkens.
  virtual AdPosition GetPositionOnScreenFade();
  virtual void OnPositionChanged(AdPosition position);

  void Show();
  void Hide();
  void SetPositionInternal(AdPosition position);
  void OverrideSettings(std::optional<bool> visible, AdPosition position);
  void RefreshForCurrentScene();
  void RestoreImpression();
  bool IsVisible() const { return visibleNow; }
  bool IsVisible(const std::string& onScene);
  // An empty scene name asks for the banner view's own position.
  AdPosition GetPosition(const std::string& onScene);
  bool IsAllowedToShow();
  void ShowInternal();
  void HideInternal();
  void SetPositionNative(AdPosition position);

  unsigned char visibleByAPI = stateNotDefined;
  AdPosition positionByAPI = AdPosition::Undefined;
  bool visibleNow = false;
  bool shouldVisible = false;
  bool screenIsFaded = false;

 private:
  bool _registered = false;  // on the ordered views' stack
};

}  // namespace ORBEX::ADS::Core
