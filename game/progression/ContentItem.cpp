/*
 * Runs a content item from waking to purchase. Waking derives the preference key, builds the five
 * state objects, listens to them and then selects the one for the authored type. From there taps
 * and refreshes go to the current state, which answers through its events: these either pass on to
 * the item's own listeners or start the purchase. Neither the item nor its paid state keeps a
 * bought field; both look the key up in the preferences each time.
 */
#include "game/progression/ContentItem.h"

#include "engine/core/Log.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/Currency/ResourceBilling.h"

namespace Common {

using Engine::PlayerPrefs;
using namespace Game::Scripts::Game::Common;

namespace {

// Runs during static initialisation and lets data files give the type by name, such as "Paid".
const bool names = Engine::EnumNames<ContentItemType>::Register({
    {ContentItemType::Free, "Free"},
    {ContentItemType::Paid, "Paid"},
    {ContentItemType::SidekickPaid, "SidekickPaid"},
    {ContentItemType::SidekickLockedVip, "SidekickLockedVip"},
    {ContentItemType::Vip, "Vip"},
});

}  // namespace

void ContentItem::Awake() {
  const std::string id = _uniqueID ? _uniqueID->ID() : std::string();
  if (id.empty())
    Engine::Log::Error("ContentItem '" + GetGameObject()->Name() +
                       "': no UniqueID with an id, so it can never be bought");
  _buyKey = id.empty() ? std::string() : PREFS_PREFIX + id;
  // The paid state keeps its own copy of the key, so the key must be complete before this line.
  _states = {std::make_unique<FreeItemState>(_pricePanel),
             std::make_unique<PaidItemState>(_pricePanel, _buyKey, _resourceBilling),
             std::make_unique<SidekickPaidItemState>(_pricePanel),
             std::make_unique<SidekickLockedVipItemState>(_pricePanel), std::make_unique<VipItemState>(_pricePanel)};
  for (auto& state : _states) {
    state->OnUnlocked().Add({this, &ContentItem::RaiseUnlocked});
    state->OnLocked().Add({this, &ContentItem::RaiseLocked});
    state->OnSucceededClick().Add({this, &ContentItem::RaiseSucceededClick});
    state->OnNeedToBuy().Add({this, &ContentItem::Purchase});
  }
  // The handlers must be attached before this call: it already refreshes the state, and the calls
  // bound in the data file would miss that first report. Code that subscribes after waking does
  // not hear it.
  SetState(_type);
}

void ContentItem::OnEnable() {
  // Enabling again re-reads the flag, which another item with the same id may have set meanwhile;
  // a Free item has no flag to read.
  if (_type != ItemType::Free) UpdateState();
}

void ContentItem::OnDestroy() {
  for (auto& state : _states) {
    if (!state) continue;
    state->OnUnlocked().RemoveTarget(this);
    state->OnLocked().RemoveTarget(this);
    state->OnSucceededClick().RemoveTarget(this);
    state->OnNeedToBuy().RemoveTarget(this);
  }
}

bool ContentItem::IsAvailable() const {
  if (!_currentState) return false;
  if (_currentState->ItemType() != ItemType::Paid) return true;
  return !_buyKey.empty() && PlayerPrefs::HasKey(_buyKey);
}

bool ContentItem::IsItemBought(const std::string& id) { return PlayerPrefs::HasKey(PREFS_PREFIX + id); }

void ContentItem::SetBoughtState() {
  if (!_buyKey.empty()) PlayerPrefs::SetInt(_buyKey, 1);
}

void ContentItem::Click() {
  if (_currentState) _currentState->HandleClick();
}

void ContentItem::UpdateState() {
  if (_currentState) _currentState->UpdateState();
}

// The enum values 1, 2, 4, 8 and 16 are no array indices, so the state is searched by type.
// Without a match the current state stays null, and taps and refreshes do nothing.
void ContentItem::SetState(ItemType type) {
  _currentState = nullptr;
  for (auto& state : _states)
    if (state && state->ItemType() == type) {
      _currentState = state.get();
      break;
    }
  if (!_currentState)
    Engine::Log::Error("ContentItem '" + GetGameObject()->Name() + "': no state for the item type " +
                       std::to_string(static_cast<int>(type)));
  UpdateState();
}

void ContentItem::Purchase() {
  if (_buyKey.empty() || !_resourceBilling || !_resourceBilling->IsCanConsume()) return;
  // Remembers an earlier flag, so that a failed payment takes back only a flag written by this
  // call.
  const bool hadFlag = PlayerPrefs::HasKey(_buyKey);
  SetBoughtState();
  bool succeeded = false;
  // The listener writes to a local variable, so it must be removed before returning. A success
  // counts only if it is reported while Buy runs.
  const auto heard = _resourceBilling->OnPurchaseSucceeded().Add([&succeeded] { succeeded = true; });
  _resourceBilling->Buy();
  if (_resourceBilling) _resourceBilling->OnPurchaseSucceeded().Remove(heard);
  if (!succeeded) {
    if (!hadFlag) PlayerPrefs::DeleteKey(_buyKey);
    return;
  }
  // The price component flushes the paid amount; should it ever leave the store unsaved, the
  // flag still reaches the disk here.
  if (PlayerPrefs::HasUnsavedChanges()) PlayerPrefs::Save();
  // Raises the event without refreshing the state, so the price panel stays up until the next
  // UpdateState.
  RaiseUnlocked();
}

void ContentItem::RaiseUnlocked() {
  _unlocked.Invoke();
  _onUnlockedEvent.Invoke();
}

void ContentItem::RaiseLocked() {
  _locked.Invoke();
  _onLockedEvent.Invoke();
}

void ContentItem::RaiseSucceededClick() {
  _succeededClick.Invoke();
  _onSucceededClickEvent.Invoke();
}

const bool ContentItem::registered = Engine::TypeBuilder<ContentItem>("ContentItem")
                                         .Base<Engine::Behaviour>()
                                         .Field("_type", &ContentItem::_type)
                                         .Field("_sidekickID", &ContentItem::_sidekickID)
                                         .Field("_pricePanel", &ContentItem::_pricePanel)
                                         .Field("_uniqueID", &ContentItem::_uniqueID)
                                         .Field("_resourceBilling", &ContentItem::_resourceBilling)
                                         .Field("_onUnlockedEvent", &ContentItem::_onUnlockedEvent)
                                         .Field("_onLockedEvent", &ContentItem::_onLockedEvent)
                                         .Field("_onSucceededClickEvent", &ContentItem::_onSucceededClickEvent)
                                         .Method("Click", &ContentItem::Click)
                                         .Method("UpdateState", &ContentItem::UpdateState)
                                         .Done();

}  // namespace Common
