/*
 * Each click passes the registered `pause` field to PauseManager::SetPause, so the button requests
 * a fixed state instead of toggling, and repeated clicks request the same one.
 */
#include "framework/core/PauseButton.h"

#include "engine/scene/TypeRegistry.h"
#include "framework/core/PauseManager.h"

namespace ORBEX {

const bool PauseButton::registered = Engine::TypeBuilder<PauseButton>("PauseButton")
                                         .Base<ButtonClickHandler>()
                                         .Field("pause", &PauseButton::pause)
                                         .Done();

void PauseButton::OnButtonClick() { PauseManager::SetPause(pause); }

}  // namespace ORBEX
