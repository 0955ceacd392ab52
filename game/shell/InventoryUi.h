#pragma once
// InventoryUi: the inventory button inside the HUD, with its new-item mark. A window of the level flow, made by
// the window factory from "Prefabs/UI/InventoryUi".
//
// A first copy of an item (the inventory reports a count of 0 or less before the change) turns
// the pulsing new-item mark on; further copies leave it as it is; showing the window (opening
// the inventory from the button) turns it off.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/di/DiContainer.h"
#include "game/progression/IInventoryService.h"
#include "game/shell/BaseWindow.h"

namespace Game::Scripts::UI {

class InventoryUi : public Infrastructure::BaseWindow {
 public:
  // Takes the inventory when it is bound; without one the mark never lights.
  void Construct(Engine::DiContainer& container);

  void Show() override;
  void UpdateINventoryIcon(int previous);
  Engine::GameObject* ExclamationMark() const { return _exclamationMark.Get(); }

  static const bool registered;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::GameObject> _exclamationMark;
  std::shared_ptr<Infrastructure::IInventoryService> _inventoryService;
  bool _listening = false;
};

}  // namespace Game::Scripts::UI
