#pragma once
// CustomizeItemButton: one look item of the customization window. All item buttons share one
// click event, but each slot kind (each accessory slot for accessories) is its own radio
// group, so picking a neck item leaves the belt item selected. The lock mark shows while the
// item's content is locked; the worn mark shows on the selected item once it is available.
#include "engine/core/Ref.h"
#include "game/progression/ContentItem.h"
#include "game/progression/SelectableButton.h"

namespace Engine {
class GameObject;
}

namespace Game::Scripts::CustomizeCharacterSystem {

class CustomizeItemDataSO;

namespace UI {

class CustomizeItemButton : public SelectableButton<CustomizeItemButton> {
 public:
  Common::ContentItem* ContentItem() const { return _contentItem.Get(); }
  // The item the button stands for; null when none is set.
  virtual const CustomizeItemDataSO* CustomizeItemData() const = 0;
  bool IsAvailable() const { return _contentItem && _contentItem->IsAvailable(); }
  // Whether the two items share a radio group.
  static bool SameSlot(const CustomizeItemButton& a, const CustomizeItemButton& b);

  Engine::Ref<Common::ContentItem> _contentItem;
  Engine::Ref<Engine::GameObject> _lockObject;
  Engine::Ref<Engine::GameObject> _equipedObject;

  static const bool registered;

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  bool IsConditionToSelect(CustomizeItemButton* thisObject, CustomizeItemButton* checkObject) override;
  bool IsConditionToDeselect(CustomizeItemButton* thisObject, CustomizeItemButton* checkObject) override;
  void Select() override;
  void Deselect() override;

 private:
  void UnlockItem();
  void StopListening();

  bool _listening = false;
};

}  // namespace UI
}  // namespace Game::Scripts::CustomizeCharacterSystem
