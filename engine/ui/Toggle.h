#pragma once
// Toggle: an on / off switch. A click or submit flips it (within its group's rules);
// onValueChanged is raised only when the value really changes. The `graphic` (a check mark)
// is shown while on. A data file binds calls to it as "onValueChanged" (see BoundEvent.h).
#include "engine/core/Event.h"
#include "engine/scene/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  bool IsOn() const { return _isOn; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  Event<bool>& OnValueChanged() { return _onValueChanged; }
  ToggleGroup* Group() const { return _group.Get(); }
  void SetGroup(ToggleGroup* group);
  Graphic* CheckGraphic() const { return _graphic.Get(); }
  void SetCheckGraphic(Graphic* graphic);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool sendCallback);
  void InternalToggle();
  void ShowGraphic();

  bool _isOn = false;
  Ref<ToggleGroup> _group;
  Ref<Graphic> _graphic;
  Event<bool> _onValueChanged;
  BoundEvent<bool> _onValueChangedBound;

  static const bool registered;
};

}  // namespace Engine::UI
