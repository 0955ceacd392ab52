/*
 * Plays the configured splash video from a start-up hook and records that in a system owned by the
 * current runtime. Play can be called repeatedly, and HasPlayed reads the same flag.
 */
#include "framework/logic/SplashMovie.h"

#include "engine/core/Runtime.h"
#include "engine/sdk/MoviePlayer.h"
#include "framework/core/ORBEXSettings.h"
#include "framework/core/StartupHooks.h"

namespace ORBEX::SceneManagement {
namespace {

struct SplashState final : Engine::RuntimeSystem {
  bool played = false;
};

SplashState& State() { return Engine::Runtime::Current().GetSystem<SplashState>(); }

const bool hook = StartupHooks::Register(StartupPhase::BeforeSceneLoad, "SplashMovie.Play",
                                         [] { SplashMovie::Play(); });

}  // namespace

void SplashMovie::Play() {
  SplashState& state = State();
  if (state.played) return;
  const std::string& path = ORBEXSettings::settings().splash_video_path;
  // Without a path the flag stays false, so HasPlayed reports false and a later call can still
  // play.
  if (path.empty()) return;
  state.played = true;
  Engine::Sdk::MoviePlayer::PlayFullScreen(path, Engine::Color{1, 1, 1, 1}, Engine::Sdk::MovieControlMode::Hidden,
                                           Engine::Sdk::MovieScalingMode::AspectFill);
}

bool SplashMovie::HasPlayed() { return State().played; }

}  // namespace ORBEX::SceneManagement
