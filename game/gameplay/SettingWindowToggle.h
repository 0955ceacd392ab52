#pragma once
// SettingWindowToggle: opens and closes the settings window for the settings service. The
// window is made on first use (and again once its scene is gone) and kept.
//
// Toggle: a shown window is hidden (it writes its sliders back first), the small banner comes
// back and the closed handler runs; otherwise the banner is hidden and the window shown.
// Presses while a toggle is still making the window are ignored, so a double press never
// makes two windows. A window that cannot be made is logged.
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/shell/IUiFactory.h"

namespace Game::Scripts::UI {
class SettingPanel;
}

namespace Game::Scripts::Infrastructure {

class SettingWindowToggle {
 public:
  using ClosedHandler = std::function<void()>;

  SettingWindowToggle(std::shared_ptr<Factories::IUiFactory> uiFactory, ClosedHandler onClosed);
  SettingWindowToggle(const SettingWindowToggle&) = delete;
  SettingWindowToggle& operator=(const SettingWindowToggle&) = delete;

  Engine::Task<> Toggle();
  // A window left behind by an unloaded scene does not count as open.
  bool IsActive() const { return _isActive && Panel(); }
  UI::SettingPanel* Panel() const { return _panel.Get(); }

 private:
  std::shared_ptr<Factories::IUiFactory> _uiFactory;
  ClosedHandler _onClosed;
  bool _isActive = false;
  bool _creating = false;
  Engine::Ref<UI::SettingPanel> _panel;
};

}  // namespace Game::Scripts::Infrastructure
