/*
 * Copies the stored camera sensitivity into a slider on enable and back to GameBuffer on disable,
 * so a moved value is stored only when the component is switched off.
 */
#include "game/shell/Settings/CameraSensetivitySettings.h"

#include "engine/scene/TypeRegistry.h"
#include "game/shell/GameBuffer.h"

namespace Game::Scripts::Infrastructure::Settings {

const bool CameraSensetivitySettings::registered = Engine::TypeBuilder<CameraSensetivitySettings>(
                                                       "CameraSensetivitySettings")
                                                       .Base<Engine::Behaviour>()
                                                       .Field("slider", &CameraSensetivitySettings::slider)
                                                       .Done();

void CameraSensetivitySettings::OnEnable() {
  // With no slider set, enabling and disabling both do nothing.
  if (slider) slider->SetValue(GameBuffer::CameraSensitivity());
}

void CameraSensetivitySettings::OnDisable() {
  if (slider) GameBuffer::ChangeCameraSensitivity(slider->Value());
}

}  // namespace Game::Scripts::Infrastructure::Settings
