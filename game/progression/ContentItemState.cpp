/*
 * Decides what a refresh or a tap of a free or paid item reports to the item.
 */
#include "game/progression/ContentItemState.h"

#include "engine/scene/PlayerPrefs.h"
#include "game/shell/Currency/ResourceBilling.h"

namespace Game::Scripts::Game::Common {

void FreeItemState::UpdateState() {
  ShowPricePanel(false);
  NotifyOnUnlocked();
}

void PaidItemState::UpdateState() {
  const bool bought = Engine::PlayerPrefs::HasKey(_buyKey);
  ShowPricePanel(!bought);
  if (bought) NotifyOnUnlocked();
  else NotifyOnLocked();
}

void PaidItemState::HandleClick() {
  // The key's existence decides, whatever its value. When the price cannot be paid, the tap
  // reports nothing.
  if (Engine::PlayerPrefs::HasKey(_buyKey)) NotifyOnSucceededClick();
  else if (_resourceBilling && _resourceBilling->IsCanConsume()) NotifyOnNeedToBuy();
}

}  // namespace Game::Scripts::Game::Common
