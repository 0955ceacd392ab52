/*
 * Connects the settings window's sliders to the settings service. The static registration exposes
 * the references by name and registers Construct, which fills in the services. Show then copies
 * the settings into the sliders, and Hide copies them back. The settings service and each slider
 * may be missing and are checked before use.
 */
#include "game/shell/SettingPanel.h"

#include "engine/core/Log.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::UI {

// Because of &&, Construct is registered only if Done gives true.
const bool SettingPanel::registered = Engine::TypeBuilder<SettingPanel>("SettingPanel")
                                          .Base<Infrastructure::BaseWindow>()
                                          .Field("sensitivity", &SettingPanel::sensitivity)
                                          .Field("music", &SettingPanel::music)
                                          .Field("effect", &SettingPanel::effect)
                                          .Field("backToMainButton", &SettingPanel::backToMainButton)
                                          .Done() &&
                                      Engine::InjectionRegistry::Register(&SettingPanel::Construct);

void SettingPanel::Construct(Engine::DiContainer& container) {
  container.TryResolve(_settingService);
  container.TryResolve(_sceneLoaderService);
}

void SettingPanel::Show() {
  BaseWindow::Show();
  UpdateUi();
}

void SettingPanel::Hide() {
  SaveValues();
  BaseWindow::Hide();
}

void SettingPanel::UpdateUi() {
  if (_settingService) {
    // Setting without notifying keeps this refresh from looking like a move by the player to
    // whatever listens to the slider.
    if (sensitivity) sensitivity->SetValueWithoutNotify(_settingService->GetSensitivity());
    if (music) music->SetValueWithoutNotify(_settingService->GetMusicVolume());
    if (effect) effect->SetValueWithoutNotify(_settingService->GetEffectVolume());
  } else {
    Engine::Log::Warning("SettingPanel: no settings service was injected; the sliders keep their values");
  }
  if (backToMainButton) backToMainButton->Initialize(_sceneLoaderService);
}

void SettingPanel::SaveValues() {
  // UpdateUi gives the warning about a missing service, so this returns quietly.
  if (!_settingService) return;
  if (sensitivity) _settingService->SetSensitivity(sensitivity->Value());
  if (music) _settingService->SetMusicVolume(music->Value());
  if (effect) _settingService->SetEffectVolume(effect->Value());
}

}  // namespace Game::Scripts::UI
