#pragma once
// PointerClickBase: a component that reacts to pointer clicks on its object, but only while
// the selectable control there (button, toggle) is interactable; an object without one always
// reacts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"

namespace Engine::UI {
class Selectable;
}

namespace ORBEX {

class PointerClickBase : public Engine::Behaviour, public Engine::UI::IPointerClickHandler {
 public:
  virtual void Click(Engine::UI::PointerEventData* eventData = nullptr) = 0;
  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;

  Engine::Ref<Engine::UI::Selectable> selectable;
};

}  // namespace ORBEX
