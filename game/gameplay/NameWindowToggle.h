#pragma once
// NameWindowToggle: opens and closes the player-name window for the name service. The window
// is made on first use (and again once its scene is gone) and kept; each window made hands
// its entries to the handler given here, once per entry.
//
// Toggle: a shown window is hidden and the small banner comes back; otherwise the banner is
// hidden and the window shown. Presses while a toggle is still making the window are ignored,
// so a double press never makes two windows. A window that cannot be made is logged.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/shell/IUiFactory.h"

namespace Game::Scripts::UI {
class ChooseNamePanel;
}

namespace Game::Scripts::Infrastructure {

class NameWindowToggle {
 public:
  using EnteredHandler = std::function<void(const std::string& name)>;

  NameWindowToggle(std::shared_ptr<Factories::IUiFactory> uiFactory, EnteredHandler onEnteredName);
  NameWindowToggle(const NameWindowToggle&) = delete;
  NameWindowToggle& operator=(const NameWindowToggle&) = delete;
  // A window that outlives its toggle (torn down first at exit) stops reporting to it.
  ~NameWindowToggle();

  Engine::Task<> Toggle();
  bool IsActive() const { return _isActive; }
  UI::ChooseNamePanel* Panel() const { return _panel.Get(); }

 private:
  void Close();

  std::shared_ptr<Factories::IUiFactory> _uiFactory;
  EnteredHandler _onEnteredName;
  bool _isActive = false;
  bool _creating = false;
  Engine::Ref<UI::ChooseNamePanel> _panel;
  Engine::Delegate<void(const std::string&)> _entered;
};

}  // namespace Game::Scripts::Infrastructure
