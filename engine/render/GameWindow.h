#pragma once
// GameWindow: the desktop window of a windowed run (SDL2 with an OpenGL 3.3 core context).
// Open() installs two frame handlers on the current runtime:
//   BeginFrame   pumps the window's events: quit requests, size changes (which set the
//                Screen size the game reads), and every event to the handlers added here
//                (the input backend and the debug GUI hang on those)
//   Render       draws the frame (GlRenderer), then the overlay handlers (debug GUI),
//                takes a requested screenshot from the back buffer, and presents
// Headless runs never make a GameWindow. Without a display Open() logs one line saying
// so (with the way out: --headless or Xvfb) and returns false.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"

union SDL_Event;
struct SDL_Window;

namespace Engine {

class GlRenderer;
class Texture2D;

struct WindowSettings {
  int width = 1280;  // px
  int height = 720;  // px
  std::string title = "towerclimb";
  bool vsync = true;
  bool resizable = true;
};

class GameWindow {
 public:
  GameWindow();
  ~GameWindow();  // closes the window and removes the frame handlers
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  bool Open(const WindowSettings& settings = {});
  bool IsOpen() const { return _window != nullptr; }
  void Close();

  // Pixel size of the drawable area.
  Vector2Int DrawableSize() const;
  // Draws the current state into the back buffer and writes it as a PNG now; false with a
  // logged error when no window is open or the file cannot be written.
  bool SaveScreenshot(const std::string& path);
  // Draws the current state and returns the back buffer's pixels (null without a window).
  std::unique_ptr<Texture2D> Capture();
  // Writes the PNG at the end of the next drawn frame.
  void RequestScreenshot(const std::string& path) { _pendingScreenshot = path; }

  // Handlers of raw window events, called in order while events are pumped.
  Event<const SDL_Event&>& EventReceived() { return _eventReceived; }
  // Called after the scene and canvases are drawn, before presenting (the debug GUI).
  Event<>& DrawingOverlay() { return _drawingOverlay; }

  void PumpEvents();
  void DrawFrame();

 private:
  void Render();

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  std::unique_ptr<GlRenderer> _renderer;
  std::vector<int> _handlers;
  std::string _pendingScreenshot;
  Event<const SDL_Event&> _eventReceived;
  Event<> _drawingOverlay;
  bool _ownsVideo = false;
};

}  // namespace Engine
