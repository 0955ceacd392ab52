/*
 * Holds an on / off state and keeps the group, the check graphic and the listeners in step with
 * it. Clicks and submits pass through InternalToggle to Set, where the group may refuse the change
 * before anything is stored. The toggle is registered with its group only while it is enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine::UI {

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* group = _group.Get()) {
    group->RegisterToggle(this);
    // A toggle that is already on when enabled wins over the others, which go off without raising
    // their events.
    if (_isOn) group->NotifyToggleOn(this, false);
  }
  ShowGraphic();
}

void Toggle::OnDisable() {
  if (ToggleGroup* group = _group.Get()) group->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(this);
  _group = group;
  // An inactive toggle only remembers its group; OnEnable registers it later.
  if (group && IsActiveAndEnabled()) {
    group->RegisterToggle(this);
    if (_isOn) group->NotifyToggleOn(this);
  }
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
  _graphic = graphic;
  ShowGraphic();
}

void Toggle::Set(bool value, bool sendCallback) {
  if (_isOn == value) return;
  ToggleGroup* group = _group.Get();
  if (group && IsActiveAndEnabled()) {
    // The group's last toggle that is on stays on unless the group lets it go.
    if (!value && !group->AllowSwitchOff() && group->ActiveToggles().size() <= 1) return;
  }
  // Stored before anyone is told, so a listener that reads IsOn() sees the new value and one that
  // sets the same value again returns at once.
  _isOn = value;
  if (group && IsActiveAndEnabled() && value) group->NotifyToggleOn(this, sendCallback);
  ShowGraphic();
  if (sendCallback) {
    _onValueChanged.Invoke(_isOn);
    _onValueChangedBound.Invoke(_isOn);
  }
}

void Toggle::InternalToggle() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!_isOn);
}

void Toggle::ShowGraphic() {
  if (Graphic* graphic = _graphic.Get()) graphic->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  InternalToggle();
}

void Toggle::OnSubmit(BaseEventData& eventData) {
  InternalToggle();
  // The event is used up even when the toggle is not interactable or its group refused the change.
  eventData.Use();
}

}  // namespace Engine::UI
