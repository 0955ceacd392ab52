/*
 * Runs one full-screen movie at a time from a single record held by the runtime. Starting a movie
 * resolves its path, decodes the file once to validate and time it, then schedules the end. The
 * picture is produced on demand: the first request opens the file again, and each request catches
 * up with the clock. Finish is reached from the timer or from a tap; a replaced movie bypasses it,
 * so Finished is not raised for that one.
 */
#include "engine/sdk/MoviePlayer.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/sdk/SdkScheduler.h"
#include "engine/video/MovieDecoder.h"

namespace Engine::Sdk {

namespace {

namespace fs = std::filesystem;

// The frames shown: the decoder reads one frame ahead, and that frame moves onto the
// picture when it is due.
struct Playback {
  MovieDecoder decoder;
  std::shared_ptr<Texture2D> picture;
  std::vector<std::uint8_t> ahead;
  double aheadDue = 0;
  bool hasAhead = false;
  bool shown = false;  // the picture holds a frame
};

struct MovieState : RuntimeSystem {
  bool playing = false;
  MoviePanelState panel;
  fs::path file;
  MovieControlMode controls = MovieControlMode::Full;
  double start = 0;
  double end = 0;
  std::uint64_t timer = 0;
  std::unique_ptr<Playback> playback;
  Event<> finished;

  void Finish() {
    if (!playing) return;
    // Cleared before the event is raised, so a handler may start the next movie at once; raising
    // the event last keeps this method from overwriting the new movie's state.
    playing = false;
    playback.reset();
    // Needed after a tap: the old timer would otherwise cut short a movie started later.
    SdkScheduler::Current().Cancel(timer);
    finished.Invoke();
  }
};
MovieState& State() { return Runtime::Current().GetSystem<MovieState>(); }

// The file inside the streaming folder that `relative` names, or empty when the path leaves
// the folder (by "..", an absolute path or a symbolic link).
fs::path InsideStreamingFolder(const fs::path& relative) {
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return {};
  // Two codes, because a call that succeeds clears its code and would hide a failure of the first.
  std::error_code rootError, targetError;
  const fs::path root = fs::weakly_canonical(Application::StreamingAssetsPath(), rootError);
  const fs::path target = fs::weakly_canonical(root / relative, targetError);
  const fs::path inside = target.lexically_relative(root);
  // A target outside the root has a relative path that starts with "..". A file that does not
  // exist still passes, so the caller can report it as missing.
  if (rootError || targetError || inside.empty() || *inside.begin() == "..") return {};
  return target;
}

}  // namespace

bool MoviePlayer::PlayFullScreen(const std::string& path, Color background, MovieControlMode controls,
                                 MovieScalingMode scaling) {
  if (path.empty()) return false;
  const fs::path file = InsideStreamingFolder(fs::path(path));
  if (file.empty()) {
    Log::Error(fmt::format("Movie player: \"{}\" is not a path inside the streaming assets folder", path));
    return false;
  }
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    Log::Error(fmt::format("Movie player: no movie at {}", file.string()));
    return false;
  }
  // Read whole before it starts, so a truncated or damaged file is refused rather than
  // stopping half way, and the length is the movie's own.
  MovieDecoder check;
  if (!check.Open(file.string(), path)) return false;
  double due = 0, lastDue = 0;
  while (check.NextFrame(nullptr, due)) lastDue = due;
  if (check.Failed()) return false;
  // The last frame stays up for one frame's time: with 12 frames at 24 a second it is due at 11/24
  // s, and the length is 11/24 + 1/24 = 0.5 s.
  const double length = lastDue + 1.0 / check.FrameRate();

  auto& state = State();
  if (state.playing) SdkScheduler::Current().Cancel(state.timer);
  state.playing = true;
  state.controls = controls;
  state.file = file;
  state.panel = {path, background, static_cast<float>(length), scaling, check.Size()};
  state.start = Time::UnscaledTime();
  state.end = state.start + length;
  // Drops the decoder and picture of a replaced movie, so CurrentFrame opens the new file.
  state.playback.reset();
  state.timer = SdkScheduler::Current().Schedule(static_cast<float>(length), [] { State().Finish(); });
  Log::Info(fmt::format("Movie player: playing {} ({}x{}, {} frames) for {:.3g} s", path, check.Size().x,
                        check.Size().y, check.FramesRead(), length));
  return true;
}

std::shared_ptr<Texture2D> MoviePlayer::CurrentFrame() {
  auto& state = State();
  if (!state.playing) return nullptr;
  if (!state.playback) {
    state.playback = std::make_unique<Playback>();
    if (!state.playback->decoder.Open(state.file.string(), state.panel.path)) return nullptr;
    const Vector2Int size = state.panel.size;
    state.playback->picture = std::make_shared<Texture2D>(size.x, size.y, "Movie");
    state.playback->picture->SetWrapMode(TextureWrapMode::Clamp);
  }
  Playback& playback = *state.playback;
  const double elapsed = Time::UnscaledTime() - state.start;
  bool changed = false;
  // Takes every frame already due. At 24 frames a second and 0.3 s elapsed, frame 7, counted from
  // 0 and due at 0.292 s, ends on the picture, and frame 8 (0.333 s) waits in ahead.
  for (;;) {
    if (!playback.hasAhead) {
      playback.hasAhead = playback.decoder.NextFrame(&playback.ahead, playback.aheadDue);
      if (!playback.hasAhead) break;  // the last frame stays up until the movie's end
    }
    if (playback.aheadDue > elapsed) break;
    // Swapping avoids a copy and hands the old pixels back as the buffer for the next decode.
    playback.picture->MutableRgba().swap(playback.ahead);
    playback.hasAhead = false;
    changed = true;
  }
  if (changed) {
    playback.picture->Apply();
    playback.shown = true;
  }
  return playback.shown ? playback.picture : nullptr;
}

bool MoviePlayer::IsPlaying() { return State().playing; }

bool MoviePlayer::TryGetPanel(MoviePanelState& out) {
  auto& state = State();
  if (!state.playing) return false;
  out = state.panel;
  out.secondsLeft = static_cast<float>(std::max(0.0, state.end - Time::UnscaledTime()));
  return true;
}

void MoviePlayer::Tap() {
  auto& state = State();
  if (state.playing && state.controls == MovieControlMode::CancelOnInput) state.Finish();
}

Event<>& MoviePlayer::Finished() { return State().finished; }

}  // namespace Engine::Sdk
