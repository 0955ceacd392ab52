/*
 * Plays one movie on the calling thread and returns when it is over. A path is first resolved
 * inside the data folder and a decoder opened on it; the frames are then drawn into the open
 * desktop window at their due times or, without a window, only decoded. Both ways leave the last
 * due time in a Playback, from which the closing log line derives the movie's length.
 */
#include "engine/video/FullScreenMovie.h"

#include <SDL.h>
#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/render/GameWindow.h"
#include "engine/render/PaintList.h"
#include "engine/render/Texture2D.h"
#include "engine/video/MovieDecoder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Above every other screen layer: the movie covers the whole screen.
constexpr int kMovieSortingOrder = std::numeric_limits<int>::max();

// Held by the runtime, so a replaced wait applies to the runtime it was set on.
struct MoviePacing : RuntimeSystem {
  FullScreenMovie::FrameWait wait;
};

// Each due time is added to one fixed start, so time spent decoding and drawing does not build up
// as drift; a frame that is already late gets no sleep.
FullScreenMovie::FrameWait RealTimeWait() {
  const auto start = std::chrono::steady_clock::now();
  return [start](double dueSeconds) {
    std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                              std::chrono::duration<double>(dueSeconds)));
  };
}

// The file inside the data folder that `path` names; false, logged, for an empty path or one
// that leaves the folder (by "..", an absolute path or a symbolic link).
bool ResolveInDataFolder(const std::string& path, fs::path& file, std::string& name) {
  if (path.empty()) {
    Log::Error("Movie: no file given");
    return false;
  }
  const fs::path data = Application::DataPath();
  // An absolute `path` replaces `data` in this join and so meets the same check below. Links are
  // still unresolved here, which keeps the logged name close to what the caller gave.
  const fs::path joined = (data / path).lexically_normal();
  name = joined.generic_string();
  std::error_code rootError, targetError;
  // Both sides are made canonical, so a data folder that is itself reached through a link still
  // matches its files. The weak form accepts a file that does not exist and leaves that error to
  // the decoder.
  const fs::path root = fs::weakly_canonical(data, rootError);
  const fs::path target = fs::weakly_canonical(joined, targetError);
  // With root /data, /data/a/b.avi gives a/b.avi and /outside.avi gives ../outside.avi, so a first
  // element of ".." means outside.
  const fs::path inside = target.lexically_relative(root);
  if (rootError || targetError || inside.empty() || *inside.begin() == "..") {
    Log::Error(fmt::format("Movie {}: refused, the path leaves the data folder", path));
    return false;
  }
  file = target;
  return true;
}

bool IsCancelInput(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN:
    case SDL_CONTROLLERBUTTONDOWN:
      return true;
    default:
      return false;
  }
}

void PaintMovieFrame(PaintList& paint, Vector2Int screen, Color background, Rect placed,
                     const std::shared_ptr<Texture2D>& picture) {
  // The runtime's frames do not run while the movie plays, so nothing else paints meanwhile;
  // each movie frame starts the list afresh as the end of a frame would.
  paint.Clear();
  PaintLayer& layer = paint.AddLayer(PaintSpace::Screen, kMovieSortingOrder);
  layer.AddRect({0, 0, float(screen.x), float(screen.y)}, background);
  // Bottom left, top left, top right, bottom right: y grows upwards on the screen.
  const Vector3 corners[4] = {
      {placed.x, placed.y, 0}, {placed.x, placed.YMax(), 0}, {placed.XMax(), placed.YMax(), 0}, {placed.XMax(), placed.y, 0}};
  layer.AddQuad(corners, Color::White(), picture);
}

// Owned by Play, which still needs both values after PlayInWindow has returned.
struct Playback {
  bool cancelled = false;
  double lastDue = 0;
};

void PlayInWindow(GameWindow& window, MovieDecoder& decoder, Color background, MovieControlMode controls,
                  MovieScalingMode scaling, Playback& playback) {
  Runtime& runtime = Runtime::Current();
  const FullScreenMovie::FrameWait& customWait = runtime.GetSystem<MoviePacing>().wait;
  // Without a custom wait the clock starts here, before the first frame is decoded.
  const FullScreenMovie::FrameWait wait = customWait ? customWait : RealTimeWait();
  const Vector2Int size = decoder.Size();
  auto picture = std::make_shared<Texture2D>(size.x, size.y, "Movie");
  picture->SetWrapMode(TextureWrapMode::Clamp);
  PaintList& paint = PaintList::Current();

  Delegate<void(const SDL_Event&)> cancelOnInput([&playback](const SDL_Event& event) {
    if (IsCancelInput(event)) playback.cancelled = true;
  });
  // In Hidden mode no handler is added, but a quit request still ends the loop, since `stopped`
  // asks the runtime for it.
  if (controls != MovieControlMode::Hidden) window.EventReceived().Add(cancelOnInput);
  // Runs on every way out, exceptions included. The handler refers to `playback`, so it must not
  // outlive this call, and clearing the list stops the movie covering later frames.
  struct Cleanup {
    GameWindow& window;
    PaintList& paint;
    Delegate<void(const SDL_Event&)>& handler;
    ~Cleanup() {
      window.EventReceived().Remove(handler);
      paint.Clear();
    }
  } cleanup{window, paint, cancelOnInput};

  auto stopped = [&] { return playback.cancelled || runtime.QuitRequested(); };
  double due = 0;
  while (!stopped() && decoder.NextFrame(&picture->MutableRgba(), due)) {
    picture->Apply();
    playback.lastDue = due;
    // Waiting before drawing makes the frame appear when it is due. Events are pumped after the
    // wait, so input that arrived meanwhile ends the movie before this frame is drawn.
    wait(due);
    window.PumpEvents();
    if (stopped()) return;
    // Read for each frame, so the picture is placed anew when the window's size changes.
    const Vector2Int screen = window.DrawableSize();
    PaintMovieFrame(paint, screen, background, MovieLayout::Place(size, screen, scaling), picture);
    window.DrawFrame();
  }
  // The last frame stays up for its own time.
  if (!decoder.Failed() && !stopped()) wait(playback.lastDue + 1.0 / decoder.FrameRate());
}

}  // namespace

void FullScreenMovie::SetFrameWait(FrameWait wait) { Runtime::Current().GetSystem<MoviePacing>().wait = std::move(wait); }

bool FullScreenMovie::Play(const std::string& path, Color background, MovieControlMode controls,
                           MovieScalingMode scaling) {
  fs::path file;
  std::string name;
  if (!ResolveInDataFolder(path, file, name)) return false;
  MovieDecoder decoder;
  if (!decoder.Open(file.string(), name)) return false;

  Playback playback;
  try {
    Platform::DesktopWindow* desktop = Platform::DesktopWindow::Current();
    if (desktop && desktop->IsOpen()) {
      PlayInWindow(desktop->Window(), decoder, background, controls, scaling, playback);
    } else {
      // No pixels are asked for, yet each frame is read, so damage late in the file is still
      // found.
      double due = 0;
      while (decoder.NextFrame(nullptr, due)) playback.lastDue = due;
    }
  } catch (const std::exception& e) {
    Log::Exception(e);
    return false;
  }
  // NextFrame returns false both at the end and on an error; the error has been logged by the
  // decoder already.
  if (decoder.Failed()) return false;

  const Vector2Int size = decoder.Size();
  // The last due time is when the last frame starts, so its own duration is added: 12 frames at 24
  // per second give 11/24 + 1/24 = 0.5 s.
  const double length = playback.lastDue + 1.0 / decoder.FrameRate();
  std::string line = fmt::format("Movie {}: {}x{}, {} frames, {:.3g} s", name, size.x, size.y, decoder.FramesRead(), length);
  if (playback.cancelled) line += " (cancelled)";
  if (Runtime::Current().QuitRequested()) line += " (the window was closed)";
  Log::Info(line);
  return true;
}

}  // namespace Engine
