#pragma once
// ButtonClickHandler: the base of components that act when the button on their object is
// clicked. When created it subscribes OnButtonClick to the button, lets the object's
// animator run in unscaled time (so the button still animates while the game is paused)
// and, with `center_pivot`, moves the pivot to the centre without moving the rect, so
// scale effects grow from the middle.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class Button;
class RectTransform;
}  // namespace Engine::UI

namespace ORBEX {

class ButtonClickHandler : public Engine::Behaviour {
 public:
  virtual void OnButtonClick() = 0;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnDestroy() override;

  bool center_pivot = true;
  Engine::Ref<Engine::UI::Button> button;
  Engine::Ref<Engine::UI::RectTransform> rectTransform;
};

}  // namespace ORBEX
