#pragma once
// ContentItem: content that is free or bought once for soft currency (an item of the
// customization window). Its lock state lives in one state object per item type; a purchase is
// remembered as the integer 1 under "Content Item - " + the item's UniqueID text, and the key's
// existence is what counts, so items sharing an id share the flag. Listeners hear unlocked,
// locked and successful taps: code listeners first, then the calls bound in the data file.
//
// A purchase writes the bought flag before the price component pays, so the one flush of the
// paid amount carries the flag too: no kill can leave the price paid and the item locked. The
// item unlocks only when the price component reports the purchase succeeded; when it did not
// (an inactive price component does nothing) the flag is taken back.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/BoundEvent.h"
#include "game/progression/ContentItemState.h"
#include "game/progression/UniqueID.h"

namespace GameResources {
class ResourceBilling;
}

namespace Common {

class ContentItem : public Engine::Behaviour {
 public:
  using ItemType = Game::Scripts::Game::Common::ContentItemType;
  static constexpr const char* PREFS_PREFIX = "Content Item - ";

  ItemType Type() const { return _type; }
  // False while no state is current; a Paid item once its flag exists; any other type always.
  bool IsAvailable() const;
  static bool IsItemBought(const std::string& id);
  // Stores the flag (not flushed here).
  void SetBoughtState();
  void Click();
  void UpdateState();
  void SetState(ItemType type);
  GameResources::ResourceBilling* ResourceBilling() const { return _resourceBilling.Get(); }
  const std::string& BuyKey() const { return _buyKey; }

  Engine::Event<>& OnUnlocked() { return _unlocked; }
  Engine::Event<>& OnLocked() { return _locked; }
  Engine::Event<>& OnSucceededClick() { return _succeededClick; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Purchase();
  void RaiseUnlocked();
  void RaiseLocked();
  void RaiseSucceededClick();

  ItemType _type = ItemType::Free;
  int _sidekickID = -1;
  Engine::Ref<Engine::GameObject> _pricePanel;
  Engine::Ref<CustomComponents::UniqueID> _uniqueID;
  Engine::Ref<GameResources::ResourceBilling> _resourceBilling;
  Engine::BoundEvent<> _onUnlockedEvent;
  Engine::BoundEvent<> _onLockedEvent;
  Engine::BoundEvent<> _onSucceededClickEvent;
  Engine::Event<> _unlocked;
  Engine::Event<> _locked;
  Engine::Event<> _succeededClick;

  std::string _buyKey;
  std::array<std::unique_ptr<Game::Scripts::Game::Common::ContentItemState>, 5> _states;
  Game::Scripts::Game::Common::ContentItemState* _currentState = nullptr;
};

}  // namespace Common
