/*
 * Registers SettingsPanel by name with DialoguePanel as its base, adding no fields.
 */
#include "framework/core/SettingsPanel.h"

#include "engine/scene/TypeRegistry.h"

namespace ORBEX {

const bool SettingsPanel::registered = Engine::TypeBuilder<SettingsPanel>("SettingsPanel").Base<DialoguePanel>().Done();

}  // namespace ORBEX
