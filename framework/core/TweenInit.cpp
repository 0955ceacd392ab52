/*
 * Ties tweens to the game pause: a start-up hook registers OnPause as a pause handler, and OnPause
 * stops the running tweens and later replays just those. The list of stopped tweens carries over
 * from the pause call to the resume call, and a runtime reset drops it.
 */
#include "framework/core/TweenInit.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/ORBEXSettings.h"
#include "framework/core/PauseManager.h"
#include "framework/core/StartupHooks.h"

namespace ORBEX::Initialize {
namespace {

// Null means that no tweens wait to be resumed, so an unpause without an earlier pause does
// nothing.
std::unique_ptr<std::vector<std::shared_ptr<Engine::TweenCore>>>& PausedByUs() {
  static std::unique_ptr<std::vector<std::shared_ptr<Engine::TweenCore>>> paused;
  return paused;
}

const bool resetWithRuntime = [] {
  Engine::Runtime::AddResetHook([] { PausedByUs().reset(); });
  return true;
}();

const bool hook = StartupHooks::Register(StartupPhase::AfterSceneLoad, "TweenInit.InitDefault",
                                         &TweenInit::InitDefault);

}  // namespace

void TweenInit::InitDefault() {
  AwakeStatic::Done();
  // The engine's tweens neither recycle nor need a safe mode: a tween whose target is gone is
  // killed before it updates, and errors are always logged.
  PauseManager::AddPauseHandler(&TweenInit::OnPause);
}

void TweenInit::OnPause(bool paused) {
  Engine::TweenManager& tweens = Engine::TweenManager::Get();
  if (paused) {
    // Read before PauseAll, since afterwards the two kinds could not be told apart: with A paused
    // before and A, B and C after, only B and C are listed.
    auto before = tweens.PausedTweens();
    // Returning here keeps an existing list, so a repeated pause does not lose the tweens stopped
    // by the first.
    if (tweens.PauseAll() == 0) return;
    auto now = tweens.PausedTweens();
    auto list = std::make_unique<std::vector<std::shared_ptr<Engine::TweenCore>>>();
    for (auto& t : now)
      if (std::find(before.begin(), before.end(), t) == before.end()) list->push_back(t);
    PausedByUs() = std::move(list);
  } else if (PausedByUs()) {
    for (auto& t : *PausedByUs()) t->Play();
    PausedByUs().reset();
  }
}

}  // namespace ORBEX::Initialize
