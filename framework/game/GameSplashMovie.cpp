// The game asks for the splash movie at start-up as well; the movie itself plays once.
#include "framework/core/StartupHooks.h"
#include "framework/logic/SplashMovie.h"

namespace ORBEX {
namespace {

const bool hook = StartupHooks::Register(StartupPhase::BeforeSceneLoad, "Game.SplashMovie.Play",
                                         [] { SceneManagement::SplashMovie::Play(); });

}  // namespace
}  // namespace ORBEX
