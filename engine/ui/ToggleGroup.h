#pragma once
// ToggleGroup: at most one of its toggles is on. Turning one on turns the others off; the
// one that is on cannot be turned off by a click unless allowSwitchOff is set.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::UI {

class Toggle;

class ToggleGroup : public Behaviour {
 public:
  bool AllowSwitchOff() const { return _allowSwitchOff; }
  void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Called by a toggle that turned on: turns the others off.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // With switching off forbidden, turns the first toggle on when none is.
  void EnsureValidState();

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void Start() override { EnsureValidState(); }

 private:
  std::vector<Ref<Toggle>> _toggles;
  bool _allowSwitchOff = false;

  static const bool registered;
};

}  // namespace Engine::UI
