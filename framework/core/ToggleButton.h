#pragma once
// ToggleButton: the base of components that act when the toggle on their object changes.
// Set up like ButtonClickHandler: OnValueChanged subscribed, animator in unscaled time,
// pivot centred with `center_pivot`.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class Toggle;
class RectTransform;
}  // namespace Engine::UI

namespace ORBEX {

class ToggleButton : public Engine::Behaviour {
 public:
  virtual void OnValueChanged(bool val) = 0;
  // Sets the toggle; its own value-changed event fires when the state changes.
  void SetToggle(bool param);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnDestroy() override;

  Engine::Ref<Engine::UI::Toggle> toggle;
  Engine::Ref<Engine::UI::RectTransform> rectTransform;
  bool center_pivot = true;
};

}  // namespace ORBEX
