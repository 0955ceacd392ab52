#include "game/shell/Windows/TimeToBreakWindow.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/AdBannerView.h"
#include "framework/ads/AdsManager.h"
#include "game/gameplay/TimeToBreakState.h"

namespace Game::Scripts::Windows::Implementations {

const bool TimeToBreakWindow::registered = Engine::TypeBuilder<TimeToBreakWindow>("TimeToBreakWindow")
                                               .Base<Engine::Behaviour>()
                                               .Field("countdownText", &TimeToBreakWindow::countdownText)
                                               .Done();

void TimeToBreakWindow::Open() {
  if (_timeToBreakState) _timeToBreakState->Enter();
  GetGameObject()->SetActive(true);
  ORBEX::AdsManager::HideSmallBanner();
}

// Every full-screen window closes this one as it opens, shown or not; only a shown window
// hands the break back, so a closed window never frees the camera of another state.
void TimeToBreakWindow::Close() {
  if (!GetGameObject()->ActiveSelf()) return;
  if (_timeToBreakState) _timeToBreakState->Exit();
  ORBEX::AdsManager::ShowSmallBanner();
  if (auto view = ORBEX::AdsManager::bannerView()) view->SetActive(true);
  GetGameObject()->SetActive(false);
}

}  // namespace Game::Scripts::Windows::Implementations
