/*
 * Turns a button click into PauseManager::TogglePause and keeps no pause state of its own.
 */
#include "framework/core/PauseToggleButton.h"

#include "engine/scene/TypeRegistry.h"
#include "framework/core/PauseManager.h"

namespace ORBEX {

const bool PauseToggleButton::registered =
    Engine::TypeBuilder<PauseToggleButton>("PauseToggleButton").Base<ButtonClickHandler>().Done();

void PauseToggleButton::OnButtonClick() { PauseManager::TogglePause(); }

}  // namespace ORBEX
