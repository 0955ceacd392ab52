#pragma once
// FullScreenWindow: wraps a window so that opening it first closes every window of its
// switcher; the level then shows exactly one full-screen window at a time. The wrapped window
// is a scene component, held by a weak handle: one destroyed with its scene is left alone.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shell/Windows/IWindow.h"
#include "game/shell/Windows/IWindowsSystem.h"

namespace Game::Scripts::Windows {

template <typename T>
class FullScreenWindow final : public IWindow<T> {
 public:
  template <typename W>
  FullScreenWindow(W* window, IWindowsSystem& windowsSystem)
      : _component(window), _window(window), _identifier(window->Identifier()), windowsSystem(windowsSystem) {}

  T Identifier() const override { return _identifier; }
  void Open() override {
    windowsSystem.CloseAllWindows();
    if (_component) _window->Open();
  }
  void Close() override {
    if (_component) _window->Close();
  }

 private:
  Engine::Ref<Engine::Component> _component;
  IWindow<T>* _window;  // the same object as _component, used only while that lives
  T _identifier;
  IWindowsSystem& windowsSystem;
};

}  // namespace Game::Scripts::Windows
