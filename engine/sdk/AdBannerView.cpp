/*
 * Drives the impressions of one banner. When the view becomes visible it raises the shown and
 * impression events and sets a timer for the next impression, and this repeats while it stays
 * active and loaded. Loading is left to the manager, and scheduled callbacks hold the view weakly,
 * so a pending one does not keep it alive.
 */
#include "engine/sdk/AdBannerView.h"

#include "engine/core/Application.h"
#include "engine/sdk/AdMediationManager.h"
#include "engine/sdk/AdMediationState.h"
#include "engine/sdk/SdkScheduler.h"

namespace Engine::Sdk {

AdBannerView::AdBannerView(std::weak_ptr<AdMediationManager> manager, AdSize size)
    : _manager(std::move(manager)), _size(size) {}

void AdBannerView::SetPosition(AdPosition position) {
  _position = position == AdPosition::Undefined ? AdPosition::BottomCenter : position;
}

void AdBannerView::SetActive(bool active) {
  if (_active == active) return;
  _active = active;
  if (!active) {
    SdkScheduler::Current().Cancel(_refreshTimer);
    // Zero stands for no running timer; the callback queued below relies on it.
    _refreshTimer = 0;
    return;
  }
  if (_loaded) {
    std::weak_ptr<AdBannerView> self = weak_from_this();
    // Switching on, off and on again in one frame queues two callbacks; the first starts the timer
    // and the second then sees it and does nothing.
    SdkScheduler::Current().Schedule(0, [self] {
      if (auto view = self.lock(); view && view->IsVisible() && view->_refreshTimer == 0) view->Impress();
    });
  }
}

void AdBannerView::Load() {
  if (auto manager = _manager.lock()) manager->BannerLoad(shared_from_this());
}

Rect AdBannerView::RectInPixels() const {
  return BannerRect(_position, _size, Screen::Width(), Screen::Height(), Screen::Dpi());
}

void AdBannerView::Click() {
  if (!IsVisible()) return;
  std::weak_ptr<AdBannerView> self = weak_from_this();
  SdkScheduler::Current().Schedule(0, [self] {
    if (auto view = self.lock()) {
      view->OnClicked.Invoke(*view);
      if (auto manager = view->_manager.lock()) manager->Events(AdType::Banner).Clicked.Invoke();
    }
  });
}

void AdBannerView::Impress() {
  auto manager = _manager.lock();
  if (!manager) return;
  ++_impressions;
  // The timer is set before the handlers run, so a handler that deactivates the view also cancels
  // this new timer.
  ScheduleRefresh();
  manager->Events(AdType::Banner).Shown.Invoke();
  const AdImpression impression = manager->MakeImpression(AdType::Banner, "");
  manager->Events(AdType::Banner).Impression.Invoke(impression);
  OnImpression.Invoke(*this, impression);
}

void AdBannerView::ScheduleRefresh() {
  std::weak_ptr<AdBannerView> self = weak_from_this();
  SdkScheduler::Current().Cancel(_refreshTimer);
  _refreshTimer = SdkScheduler::Current().Schedule(AdMediationState::Current().bannerRefreshInterval, [self] {
    if (auto view = self.lock(); view && view->IsVisible()) view->Impress();
  });
}

}  // namespace Engine::Sdk
