#pragma once
// IInventoryService: how many copies of each collected item the player owns (kept in the
// progress record, saved at every change) and the inventory window's toggle.
#include <memory>
#include <string>

#include "engine/core/Delegate.h"

namespace Game::Scripts::Infrastructure::Configs {
class BrainrotsConfig;
}

namespace Game::Scripts::Infrastructure {

class IInventoryService {
 public:
  using ItemUpdateHandler = Engine::Delegate<void(int countBefore)>;
  using ItemDropHandler = Engine::Delegate<void(const std::string& configId, int quantity)>;
  using ItemShowHandler = Engine::Delegate<void(const std::string& itemId)>;

  virtual ~IInventoryService() = default;
  virtual void AddOnAnyItemUpdate(ItemUpdateHandler handler) = 0;
  virtual void RemoveOnAnyItemUpdate(const ItemUpdateHandler& handler) = 0;
  virtual void AddOnTryItemDrop(ItemDropHandler handler) = 0;
  virtual void RemoveOnTryItemDrop(const ItemDropHandler& handler) = 0;
  virtual void AddOnTryItemShow(ItemShowHandler handler) = 0;
  virtual void RemoveOnTryItemShow(const ItemShowHandler& handler) = 0;
  virtual bool AddItem(const std::string& itemId, int quantity) = 0;
  virtual bool RemoveItem(const std::string& itemId, int quantity, bool sendSignal) = 0;
  virtual bool HasItem(const std::string& itemId, int quantity) = 0;
  virtual int GetItemQuantity(const std::string& itemId) = 0;
  // The number of distinct items, not the sum of counts.
  virtual int GetAllItemsQuantity() = 0;
  virtual bool IsItemAvailable(const std::string& itemId) = 0;
  // Null (logged) when the database has no such id.
  virtual std::shared_ptr<Configs::BrainrotsConfig> GetItemConfig(const std::string& itemId) = 0;
  virtual void TryItemDrop(const std::string& configId, int quantity) = 0;
  virtual void TryItemShow(const std::string& itemId) = 0;
  virtual void FakeCloseInventoryPanel() = 0;
};

}  // namespace Game::Scripts::Infrastructure
