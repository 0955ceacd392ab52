#pragma once
// IWindowsSystem: opens and closes a level's own windows by identifier. The identifier of each
// window is its own class, so callers name the window they want by type:
// `windows.OpenWindow<GameOverWindow>()`.
#include <typeindex>

namespace Game::Scripts::Windows {

class IWindowsSystem {
 public:
  virtual ~IWindowsSystem() = default;
  // An identifier no registered window has throws std::invalid_argument, changing nothing.
  virtual void OpenWindow(std::type_index identifier) = 0;
  virtual void CloseWindow(std::type_index identifier) = 0;
  virtual void CloseAllWindows() = 0;

  template <typename W>
  void OpenWindow() {
    OpenWindow(std::type_index(typeid(W)));
  }
  template <typename W>
  void CloseWindow() {
    CloseWindow(std::type_index(typeid(W)));
  }
};

}  // namespace Game::Scripts::Windows
