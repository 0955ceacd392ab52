#include "game/shell/DiePanel.h"

#include <string>

#include "engine/scene/TypeRegistry.h"
#include "framework/core/LocalizationManager.h"

namespace Game::Scripts::UI {

const bool DiePanel::registered = Engine::TypeBuilder<DiePanel>("DiePanel")
                                      .Base<Infrastructure::BaseWindow>()
                                      .Field("counterText", &DiePanel::counterText)
                                      .Done();

void DiePanel::Show() {
  BaseWindow::Show();
  StopRoutine(_countdown);
  _countdown = StartRoutine(Countdown());
}

void DiePanel::Hide() {
  StopRoutine(_countdown);
  BaseWindow::Hide();
}

Engine::Routine DiePanel::Countdown() {
  const std::string prefix = ORBEX::LocalizationManager::GetString(kTextKey, "Respawn in: ");
  for (int left = kCountFrom; left > 0; --left) {
    if (counterText) counterText->SetText(prefix + std::to_string(left));
    co_await Engine::Wait::Seconds(1.0f);
  }
}

}  // namespace Game::Scripts::UI
