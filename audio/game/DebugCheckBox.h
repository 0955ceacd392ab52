#pragma once
// DebugCheckBox: a developer switch for the sound controller's debug log. A click flips it;
// the check mark shows while it is on.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/PointerClickBase.h"

namespace Game::Scripts::Sounds::Debugging {

class DebugCheckBox final : public ORBEX::PointerClickBase {
 public:
  void Click(Engine::UI::PointerEventData* eventData = nullptr) override;
  bool Checked() const { return _checked; }

  static const bool registered;

 protected:
  void Start() override;

 private:
  void ConfigureCheck();

  Engine::Ref<Engine::GameObject> checkMark;
  bool _checked = false;
};

}  // namespace Game::Scripts::Sounds::Debugging
