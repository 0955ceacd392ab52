/*
 * Picks one playable card at random in Start and has it play when the idle watcher reports no
 * activity. The cards settle their state in their own Awake, so CanAutoPlay is asked in Start and
 * not earlier.
 */
#include "game/menu/SelectPlayMapPanel.h"

#include "engine/core/Random.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/game/Additions/TouchActivity.h"
#include "game/menu/SelectPlayMapItem.h"
#include "game/shell/Analytics/CustomAnalyticsService.h"

namespace Game::Scripts::Menu::SelectPlayMap {

const bool SelectPlayMapPanel::registered = Engine::TypeBuilder<SelectPlayMapPanel>("SelectPlayMapPanel")
                                                .Base<Engine::Behaviour>()
                                                .Field("selectPlayMapItems", &SelectPlayMapPanel::selectPlayMapItems)
                                                .Field("touchActivity", &SelectPlayMapPanel::touchActivity)
                                                .Done();

void SelectPlayMapPanel::Start() {
  CustomAnalytics::CustomAnalyticsService::SendOpenSelectMapPanel();
  std::vector<SelectPlayMapItem*> playable;
  for (const auto& item : selectPlayMapItems)
    if (item && item->CanAutoPlay()) playable.push_back(item.Get());
  // Without a playable card or a watcher, no card is picked and nothing is subscribed.
  if (playable.empty() || !touchActivity) return;
  // The upper bound must be exclusive for the index to stay in range: three playable cards give 0,
  // 1 or 2.
  _autoPlayMap = playable[Engine::Random::Range(0, static_cast<int>(playable.size()))];
  touchActivity->OnNonActivity().Add({this, &SelectPlayMapPanel::StartAutoPlay});
  _listening = true;
}

void SelectPlayMapPanel::OnDestroy() { StopListening(); }

void SelectPlayMapPanel::StartAutoPlay() {
  StopListening();
  if (_autoPlayMap) _autoPlayMap->Autoplay();
}

void SelectPlayMapPanel::StopListening() {
  // The flag makes repeated calls harmless, as when OnDestroy follows an autoplay that has already
  // unsubscribed.
  if (_listening && touchActivity) touchActivity->OnNonActivity().RemoveTarget(this);
  _listening = false;
}

}  // namespace Game::Scripts::Menu::SelectPlayMap
