/*
 * Brings up SDL video, a window, an OpenGL context and the renderer, each step needing the one
 * before it, and then joins them to the runtime's frame loop. Every failure after SDL has started
 * goes through Close(), which undoes whatever exists so far. Once open, the runtime calls
 * PumpEvents() and DrawFrame() through the stage handlers. Capture() shares Render() with
 * DrawFrame() but leaves the picture in the back buffer unpresented.
 */
#include "engine/render/GameWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/HardwareInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GraphicsMemory.h"
#include "engine/render/Texture2D.h"

namespace Engine {

GameWindow::GameWindow() = default;

GameWindow::~GameWindow() { Close(); }

bool GameWindow::Open(const WindowSettings& settings) {
  // A second call on an open window succeeds and ignores its settings.
  if (_window) return true;
  // Checked before SDL starts, whose display probes print noise of their own.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
    Log::Error("No display available (neither DISPLAY nor WAYLAND_DISPLAY is set): run with --headless, or start a "
               "virtual display with xvfb-run");
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Error(std::string("No display available (") + SDL_GetError() +
               "): run with --headless, or start a virtual display with xvfb-run");
    return false;
  }
  // Set only once SDL has started, so Close() gives back exactly the one start made here.
  _ownsVideo = true;
  // Without X11 or Wayland, SDL falls back to drivers that show nothing; a player would see
  // no window, so that counts as no display unless asked for by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  // With SDL_VIDEODRIVER unset, a driver of "offscreen" ends here; with SDL_VIDEODRIVER=offscreen
  // the two names match and opening goes on.
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    Log::Error("No display available (no X11 or Wayland display found): run with --headless, or start a virtual "
               "display with xvfb-run");
    Close();
    return false;
  }
  // SDL reads these attributes when it creates the window and context, so they must come first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (settings.resizable ? SDL_WINDOW_RESIZABLE : 0);
  _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                             settings.height, flags);
  if (!_window) {
    Log::Error(std::string("No display available (cannot open a window: ") + SDL_GetError() +
               "): run with --headless, or start a virtual display with xvfb-run");
    Close();
    return false;
  }
  _context = SDL_GL_CreateContext(_window);
  if (!_context) {
    Log::Error(std::string("OpenGL 3.3 is not available (") + SDL_GetError() +
               "): run with --headless, or install Mesa (libgl1-mesa-dri)");
    Close();
    return false;
  }
  SDL_GL_MakeCurrent(_window, _context);
  SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
  _renderer = std::make_unique<GlRenderer>();
  // Needs the context made current above. A shader failure has already been logged by the
  // renderer.
  if (!_renderer->Initialise()) {
    Close();
    return false;
  }
  HardwareInfo::SetGraphicsMemorySize(GraphicsMemory::QueryCurrentContext());
  Vector2Int size = DrawableSize();
  // Gives the game a size before the first frame, without waiting for a resize event.
  Screen::SetSize(size.x, size.y);
  Runtime& runtime = Runtime::Current();
  // Added last, so a failed Open() leaves no handler behind. They capture this, so Close() has to
  // remove them before the object goes.
  _handlers.push_back(runtime.AddStageHandler(FrameOrder::kWindowEvents, [this] { PumpEvents(); }));
  _handlers.push_back(runtime.AddStageHandler(FrameOrder::kWindowDraw, [this] { DrawFrame(); }));
  Log::Info("Window " + std::to_string(size.x) + "x" + std::to_string(size.y) + " on " + SDL_GetCurrentVideoDriver() +
            " with " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return true;
}

// Works on a half-opened window too: each step tests its own handle and then resets it, which
// makes a repeated call do nothing.
void GameWindow::Close() {
  if (Runtime* runtime = Runtime::CurrentOrNull())
    for (int id : _handlers) runtime->RemoveStageHandler(id);
  _handlers.clear();
  // GL deletes act on the current context, which may be another one by now.
  if (_context) SDL_GL_MakeCurrent(_window, _context);
  _renderer.reset();  // its GL objects go while the context is still there
  if (_context) SDL_GL_DeleteContext(_context);
  _context = nullptr;
  if (_window) SDL_DestroyWindow(_window);
  _window = nullptr;
  if (_ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
  _ownsVideo = false;
}

Vector2Int GameWindow::DrawableSize() const {
  int w = 0, h = 0;
  if (_window) SDL_GL_GetDrawableSize(_window, &w, &h);
  return {w, h};
}

// Screen is updated before the handlers see the resize event, so they read the new size. Quit and
// resize events are passed on as well.
void GameWindow::PumpEvents() {
  if (!_window) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) Application::Quit();
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      Vector2Int size = DrawableSize();
      Screen::SetSize(size.x, size.y);
    }
    _eventReceived.Invoke(event);
  }
}

// Does not check for a window; DrawFrame() and Capture() do so first.
void GameWindow::Render() {
  SDL_GL_MakeCurrent(_window, _context);
  Vector2Int size = DrawableSize();
  _renderer->DrawFrame(size.x, size.y);
  _drawingOverlay.Invoke();
}

void GameWindow::DrawFrame() {
  if (!_window) return;
  Render();
  // Read before the swap, after which the back buffer's contents are undefined. The path is
  // cleared whether or not the file was written, so one request makes one attempt.
  if (!_pendingScreenshot.empty()) {
    Vector2Int size = DrawableSize();
    _renderer->ReadPixels(size.x, size.y)->SavePNG(_pendingScreenshot);
    _pendingScreenshot.clear();
  }
  SDL_GL_SwapWindow(_window);
}

// Runs the paint and overlay handlers once more, outside the frame loop.
std::unique_ptr<Texture2D> GameWindow::Capture() {
  if (!_window) {
    Log::Error("Screenshot asked for without a window (headless run)");
    return nullptr;
  }
  Render();
  Vector2Int size = DrawableSize();
  return _renderer->ReadPixels(size.x, size.y);
}

bool GameWindow::SaveScreenshot(const std::string& path) {
  auto image = Capture();
  if (!image) return false;
  if (!image->SavePNG(path)) return false;
  Log::Info("Screenshot " + path);
  return true;
}

}  // namespace Engine
