#pragma once
// GuiRenderer: draws the debug GUI's draw lists into a game window with Dear ImGui's
// OpenGL 3 renderer, after the scene and canvases (the window's DrawingOverlay hook). The
// GUI's input comes from the engine's polled input (GuiSystem feeds it), so no platform
// backend of ImGui takes events as well.
//
// Made while the window's GL context is current (right after GameWindow::Open); it must be
// destroyed before the window closes, since its GL objects live in that context.
namespace Engine {
class GameWindow;
}

namespace Engine::Platform {

class GuiRenderer {
 public:
  GuiRenderer() = default;
  ~GuiRenderer();
  GuiRenderer(const GuiRenderer&) = delete;
  GuiRenderer& operator=(const GuiRenderer&) = delete;

  // False, with a logged error, when the GL objects cannot be made.
  bool Attach(GameWindow& window);
  void Detach();

 private:
  void Draw();

  GameWindow* _window = nullptr;
};

}  // namespace Engine::Platform
