/*
 * Keeps the check mark and SoundsController's debug flag in step with one boolean, which Start and
 * Click both push out through ConfigureCheck.
 */
#include "audio/game/DebugCheckBox.h"

#include "audio/game/SoundsController.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Sounds::Debugging {

const bool DebugCheckBox::registered = Engine::TypeBuilder<DebugCheckBox>("DebugCheckBox")
                                           .Base<ORBEX::PointerClickBase>()
                                           .Field("checkMark", &DebugCheckBox::checkMark)
                                           .Done();

// The initial false is pushed too, so starting the box turns debug off even if it was enabled
// earlier.
void DebugCheckBox::Start() { ConfigureCheck(); }

void DebugCheckBox::Click(Engine::UI::PointerEventData*) {
  _checked = !_checked;
  ConfigureCheck();
}

void DebugCheckBox::ConfigureCheck() {
  if (auto* mark = checkMark.Get()) mark->SetActive(_checked);
  SoundsController::SetDebugEnabled(_checked);
}

}  // namespace Game::Scripts::Sounds::Debugging
