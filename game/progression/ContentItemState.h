#pragma once
// ContentItemState: the lock state of a content item, one object per item type. UpdateState
// shows or hides the price panel and reports unlocked or locked; HandleClick reports a
// successful tap of an available item or, for a paid item not yet bought whose price the
// player can pay, the need to buy it (the item itself pays). Only Paid items can be locked:
// the sidekick and VIP types behave as Free.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace GameResources {
class ResourceBilling;
}

namespace Game::Scripts::Game::Common {

// The values are the authored item types (ContentItem::ItemType).
enum class ContentItemType { Free = 1, Paid = 2, SidekickPaid = 4, SidekickLockedVip = 8, Vip = 16 };

class ContentItemState {
 public:
  explicit ContentItemState(Engine::Ref<Engine::GameObject> pricePanel) : _pricePanel(pricePanel) {}
  virtual ~ContentItemState() = default;

  virtual ContentItemType ItemType() const = 0;
  virtual void UpdateState() = 0;
  virtual void HandleClick() = 0;

  Engine::Event<>& OnLocked() { return _onLocked; }
  Engine::Event<>& OnUnlocked() { return _onUnlocked; }
  Engine::Event<>& OnSucceededClick() { return _onSucceededClick; }
  Engine::Event<>& OnNeedToBuy() { return _onNeedToBuy; }

 protected:
  void NotifyOnLocked() { _onLocked.Invoke(); }
  void NotifyOnUnlocked() { _onUnlocked.Invoke(); }
  void NotifyOnSucceededClick() { _onSucceededClick.Invoke(); }
  void NotifyOnNeedToBuy() { _onNeedToBuy.Invoke(); }
  void ShowPricePanel(bool show) {
    if (_pricePanel) _pricePanel->SetActive(show);
  }

 private:
  Engine::Ref<Engine::GameObject> _pricePanel;
  Engine::Event<> _onLocked;
  Engine::Event<> _onUnlocked;
  Engine::Event<> _onSucceededClick;
  Engine::Event<> _onNeedToBuy;
};

// Always available: the price panel hides, a tap succeeds.
class FreeItemState : public ContentItemState {
 public:
  using ContentItemState::ContentItemState;
  ContentItemType ItemType() const override { return ContentItemType::Free; }
  void UpdateState() override;
  void HandleClick() override { NotifyOnSucceededClick(); }
};

// Available once its preference key exists.
class PaidItemState : public ContentItemState {
 public:
  PaidItemState(Engine::Ref<Engine::GameObject> pricePanel, std::string buyKey,
                Engine::Ref<GameResources::ResourceBilling> resourceBilling)
      : ContentItemState(pricePanel), _buyKey(std::move(buyKey)), _resourceBilling(resourceBilling) {}
  ContentItemType ItemType() const override { return ContentItemType::Paid; }
  void UpdateState() override;
  void HandleClick() override;

 private:
  std::string _buyKey;
  Engine::Ref<GameResources::ResourceBilling> _resourceBilling;
};

// The sidekick and VIP types unlock as Free does (their sidekick id stays on the item).
class SidekickPaidItemState : public FreeItemState {
 public:
  using FreeItemState::FreeItemState;
  ContentItemType ItemType() const override { return ContentItemType::SidekickPaid; }
};

class SidekickLockedVipItemState : public FreeItemState {
 public:
  using FreeItemState::FreeItemState;
  ContentItemType ItemType() const override { return ContentItemType::SidekickLockedVip; }
};

class VipItemState : public FreeItemState {
 public:
  using FreeItemState::FreeItemState;
  ContentItemType ItemType() const override { return ContentItemType::Vip; }
};

}  // namespace Game::Scripts::Game::Common
