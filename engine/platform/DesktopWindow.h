#pragma once
// DesktopWindow: the windowed game's platform in one owner: the GameWindow, the SDL input
// backend that feeds engine/input from its events, and the debug GUI drawn into it. A run
// has at most one; scenario steps that need the window find it through Current().
//
// Owned by whoever runs the game (GameHost), inside the runtime's lifetime; closing it (or
// destroying it) removes every frame handler and event subscription it made.
#include <memory>

#include "engine/platform/GuiRenderer.h"
#include "engine/platform/SdlInputBackend.h"
#include "engine/render/GameWindow.h"

namespace Engine::Platform {

class DesktopWindow {
 public:
  DesktopWindow();
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // Opens the window and attaches input and the debug GUI. False, with the window's one
  // logged line, without a display. A GUI that cannot draw is logged and left out; the
  // game still runs.
  bool Open(const WindowSettings& settings = {});
  void Close();
  bool IsOpen() const { return _window.IsOpen(); }

  GameWindow& Window() { return _window; }
  SdlInputBackend& InputBackend() { return _input; }

  // The open desktop window of the current runtime; null in headless runs.
  static DesktopWindow* Current();

 private:
  // Declared first, so it closes last: the GUI's GL objects go while its context exists.
  GameWindow _window;
  SdlInputBackend _input;
  GuiRenderer _gui;
};

}  // namespace Engine::Platform
