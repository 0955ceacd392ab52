/*
 * Ties the game window, SDL input and debug GUI into one open and close, and records the open
 * window in a runtime system so that Current() can find it.
 */
#include "engine/platform/DesktopWindow.h"

#include "engine/core/Runtime.h"

namespace Engine::Platform {
namespace {

// Which desktop window belongs to a runtime; it is cleared when the window closes.
struct OpenDesktopWindow : RuntimeSystem {
  DesktopWindow* window = nullptr;
};

}  // namespace

DesktopWindow::DesktopWindow() = default;

DesktopWindow::~DesktopWindow() { Close(); }

bool DesktopWindow::Open(const WindowSettings& settings) {
  // Already open: the new settings are ignored.
  if (_window.IsOpen()) return true;
  if (!_window.Open(settings)) return false;
  _input.Attach(_window);
  _gui.Attach(_window);
  Runtime::Current().GetSystem<OpenDesktopWindow>().window = this;
  return true;
}

// Clears the record only if it names this window. The GUI detaches while the GL context still
// exists, so the window closes last.
void DesktopWindow::Close() {
  if (Runtime* runtime = Runtime::CurrentOrNull())
    if (auto* open = runtime->FindSystem<OpenDesktopWindow>(); open && open->window == this) open->window = nullptr;
  _gui.Detach();
  _input.Detach();
  _window.Close();
}

DesktopWindow* DesktopWindow::Current() {
  Runtime* runtime = Runtime::CurrentOrNull();
  auto* open = runtime ? runtime->FindSystem<OpenDesktopWindow>() : nullptr;
  return open ? open->window : nullptr;
}

}  // namespace Engine::Platform
