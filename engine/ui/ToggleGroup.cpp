/*
 * Keeps references to the registered toggles and turns the others off when one reports that it is
 * on. It writes their state directly rather than through Toggle::Set, so the rule about the last
 * toggle does not block it and no toggle notifies the group back.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Engine::UI {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  std::erase_if(_toggles, [](const Ref<Toggle>& t) { return !t; });
  for (const auto& t : _toggles)
    if (t.Get() == toggle) return;
  _toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // Walks a copy, because a listener may register or unregister toggles and so change _toggles
  // during the loop.
  for (const auto& ref : std::vector<Ref<Toggle>>(_toggles)) {
    Toggle* other = ref.Get();
    if (!other || other == toggle || !other->_isOn) continue;
    other->_isOn = false;
    other->ShowGraphic();
    // When B is turned on while A is on, A's listeners hear false here before B's own listeners
    // hear true.
    if (sendCallback) other->_onValueChanged.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const auto& t : _toggles)
    if (t && t->IsOn()) out.push_back(t.Get());
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (const auto& t : _toggles)
    if (t && t->IsOn()) return t.Get();
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  for (const auto& ref : std::vector<Ref<Toggle>>(_toggles)) {
    Toggle* t = ref.Get();
    if (!t || !t->_isOn) continue;
    t->_isOn = false;
    t->ShowGraphic();
    if (sendCallback) t->_onValueChanged.Invoke(false);
  }
}

void ToggleGroup::EnsureValidState() {
  if (_allowSwitchOff || AnyTogglesOn()) return;
  for (const auto& t : _toggles)
    if (t) {
      // Listeners run inside this call and may change the list, so the loop is left right after
      // it.
      t->SetIsOn(true);
      return;
    }
}

}  // namespace Engine::UI
