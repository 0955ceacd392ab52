#include "framework/game/CoroutineRunnerExtensions.h"

#include <memory>

namespace Game::Scripts::Additional::Extensions {

namespace {
// A default-made handle shares ownership with nothing; a handle of a routine that has
// ended still does, and the runner treats stopping it as a no-op.
bool IsNone(const Engine::RoutineHandle& handle) {
  const std::weak_ptr<Engine::RoutineState> none;
  const auto& state = handle.State();
  return !state.owner_before(none) && !none.owner_before(state);
}
}  // namespace

void CoroutineRunnerExtensions::StopCoroutineSafely(
    Game::Scripts::Infrastructure::RootComposition::ICoroutineRunner* coroutineRunner,
    const Engine::RoutineHandle& coroutine) {
  if (!coroutineRunner || IsNone(coroutine)) return;
  coroutineRunner->StopCoroutine(coroutine);
}

}  // namespace Game::Scripts::Additional::Extensions
