#include "engine/sdk/MoviePlayer.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/sdk/SdkScheduler.h"
#include "engine/sdk/SdkSettings.h"

namespace Engine::Sdk {

namespace {

namespace fs = std::filesystem;

struct MovieState : RuntimeSystem {
  bool playing = false;
  MoviePanelState panel;
  MovieControlMode controls = MovieControlMode::Full;
  double end = 0;
  std::uint64_t timer = 0;
  Event<> finished;

  void Finish() {
    if (!playing) return;
    playing = false;
    SdkScheduler::Current().Cancel(timer);
    finished.Invoke();
  }
};
MovieState& State() { return Runtime::Current().GetSystem<MovieState>(); }

bool StaysInside(const fs::path& relative) {
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
  for (const auto& part : relative)
    if (part == "..") return false;
  return true;
}

}  // namespace

bool MoviePlayer::PlayFullScreen(const std::string& path, Color background, MovieControlMode controls,
                                 MovieScalingMode scaling) {
  if (path.empty()) return false;
  if (!StaysInside(fs::path(path))) {
    Log::Error(fmt::format("Movie player: \"{}\" is not a path inside the streaming assets folder", path));
    return false;
  }
  const fs::path file = fs::path(Application::StreamingAssetsPath()) / path;
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    Log::Error(fmt::format("Movie player: no movie at {}", file.string()));
    return false;
  }
  auto& state = State();
  if (state.playing) SdkScheduler::Current().Cancel(state.timer);
  const float length = SdkSettings::Current().movie.lengthSeconds;
  state.playing = true;
  state.controls = controls;
  state.panel = {path, background, length, scaling};
  state.end = Time::UnscaledTime() + length;
  state.timer = SdkScheduler::Current().Schedule(length, [] { State().Finish(); });
  Log::Info(fmt::format("Movie player: playing {} for {} s", path, length));
  return true;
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
