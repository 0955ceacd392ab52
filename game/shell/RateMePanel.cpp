/*
 * Turns star presses into a rating. Awake() wires each star's button to SetRate(), which stores
 * the value, redraws the stars through Refresh() and only then raises the event, so listeners find
 * the panel already updated.
 */
#include "game/shell/RateMePanel.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace Game::Scripts::UI {

const bool RateMePanel::registered = Engine::TypeBuilder<RateMePanel>("RateMePanel")
                                         .Base<Infrastructure::BaseWindow>()
                                         .Field("stars", &RateMePanel::stars)
                                         .Method("SetRate", &RateMePanel::SetRate)
                                         .Done();

void RateMePanel::Awake() {
  BaseWindow::Awake();
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
    if (!stars[i]) continue;
    Engine::UI::Button* button = stars[i]->GetComponent<Engine::UI::Button>();
    if (!button) continue;
    // The handler keeps a Ref and tests it at each press, so a press that finds the panel gone
    // does nothing.
    Engine::Ref<RateMePanel> self(this);
    button->OnClick().Add([self, i] {
      if (self) self->SetRate(i + 1);
    });
  }
  Refresh(0);
}

void RateMePanel::Refresh(int value) {
  for (int i = 0; i < static_cast<int>(stars.size()); ++i)
    if (stars[i]) stars[i]->SetActive(i < value);
}

void RateMePanel::SetRate(int value) {
  _currentRate = value;
  Refresh(value);
  _onRateCompleted.Invoke(WindowId(), value);
}

}  // namespace Game::Scripts::UI
