#pragma once
// AdBannerView: one banner of a mediation manager, made by AdMediationManager::GetBannerView.
// It loads once the manager is initialised with banners enabled, shows while active and
// loaded (an impression at each show and at each refresh interval), and sits at its position
// in screen pixels (top-left origin). Events are raised on the main thread.
#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/sdk/AdImpression.h"
#include "engine/sdk/AdPosition.h"

namespace Engine::Sdk {

class AdMediationManager;

class AdBannerView : public std::enable_shared_from_this<AdBannerView> {
 public:
  AdBannerView(std::weak_ptr<AdMediationManager> manager, AdSize size);
  AdBannerView(const AdBannerView&) = delete;
  AdBannerView& operator=(const AdBannerView&) = delete;

  AdSize Size() const { return _size; }
  AdPosition Position() const { return _position; }
  void SetPosition(AdPosition position);
  bool IsActive() const { return _active; }
  void SetActive(bool active);
  bool IsLoaded() const { return _loaded; }
  bool IsReady() const { return _loaded; }
  // On screen: active and loaded.
  bool IsVisible() const { return _active && _loaded; }
  void Load();
  Rect RectInPixels() const;
  Vector2 SizeInPixels() const { return RectInPixels().Size(); }
  // A tap on the banner (windowed runs; tests).
  void Click();

  Event<AdBannerView&> OnLoaded;
  Event<AdBannerView&, const AdError&> OnFailed;
  Event<AdBannerView&, const AdImpression&> OnImpression;
  Event<AdBannerView&> OnClicked;

 private:
  friend class AdMediationManager;
  void Impress();
  void ScheduleRefresh();

  std::weak_ptr<AdMediationManager> _manager;
  AdSize _size;
  AdPosition _position = AdPosition::BottomCenter;
  bool _active = false;
  bool _loaded = false;
  bool _loading = false;
  std::uint64_t _refreshTimer = 0;
  int _impressions = 0;
};

}  // namespace Engine::Sdk
