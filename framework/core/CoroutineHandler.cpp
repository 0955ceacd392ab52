#include "framework/core/CoroutineHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "framework/core/Utils.h"

namespace ORBEX {
namespace {

Engine::Ref<CoroutineHandler::ForThisScene>& SceneHostRef() {
  static Engine::Ref<CoroutineHandler::ForThisScene> host;  // empty once its scene is gone
  return host;
}

Engine::Routine WaitScaled(float seconds) { co_await Engine::Wait::Seconds(seconds); }
Engine::Routine WaitReal(float seconds) { co_await Engine::Wait::RealSeconds(seconds); }
Engine::Routine WaitUntil(std::function<bool()> condition) { co_await Engine::Wait::Until(std::move(condition)); }
Engine::Routine WaitHandle(Engine::RoutineHandle handle) { co_await handle; }

// Awaits an instruction's routine and tells whether it had to wait at all (one that is
// already over ends within the co_await, and the caller goes on without a frame passing).
struct InstructionAwaiter {
  Engine::NestedRoutineAwaiter nested;
  bool& waited;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Engine::Routine::Handle parent) { return waited = nested.await_suspend(parent); }
  void await_resume() const noexcept {}
};

}  // namespace

namespace Instructions {
Instruction Seconds(float scaledSeconds) {
  return [scaledSeconds] { return WaitScaled(scaledSeconds); };
}
Instruction RealSeconds(float realSeconds) {
  return [realSeconds] { return WaitReal(realSeconds); };
}
Instruction Until(std::function<bool()> condition) {
  return [condition] { return WaitUntil(condition); };
}
Instruction RoutineDone(Engine::RoutineHandle handle) {
  return [handle] { return WaitHandle(handle); };
}
}  // namespace Instructions

CoroutineHandler::ForThisScene* CoroutineHandler::SceneHost() {
  if (!SceneHostRef()) {
    Engine::GameObject* host = Engine::GameObject::Create("CoroutineOnScene");
    SceneHostRef() = host->AddComponent<ForThisScene>();
  }
  return SceneHostRef().Get();
}

Engine::RoutineHandle CoroutineHandler::Start(Engine::Routine routine, bool bindOnScene) {
  if (bindOnScene) return SceneHost()->StartRoutine(std::move(routine));
  CheckAgent();
  return Instance()->StartRoutine(std::move(routine));
}

Engine::Routine CoroutineHandler::InstructionCallback(Instruction instruction, std::function<void()> callback,
                                                      bool repeating) {
  do {
    bool waited = false;
    InstructionAwaiter wait{{instruction()}, waited};
    co_await wait;
    if (callback) {
      try {
        callback();
      } catch (const std::exception& e) {
        Utils::LogException(e, "CoroutineHandler");
      } catch (...) {
        Utils::LogUnknownException("CoroutineHandler");
      }
    }
    // Each round of a repeating wait is a step of its own: when the instruction was already
    // over, the next round starts in the next frame instead of again within this one.
    if (repeating && !waited) co_await Engine::Wait::NextFrame();
  } while (repeating);
}

Engine::RoutineHandle CoroutineHandler::Start(Instruction instruction, std::function<void()> callback, bool bindOnScene,
                                              bool repeating) {
  return Start(InstructionCallback(std::move(instruction), std::move(callback), repeating), bindOnScene);
}

void CoroutineHandler::Stop(const Engine::RoutineHandle& handle) {
  if (auto* runtime = Engine::Runtime::CurrentOrNull()) runtime->Routines().Stop(handle);
}

void CoroutineHandler::StopAllOnScene() {
  if (SceneHostRef()) SceneHostRef()->StopAllRoutines();
}

}  // namespace ORBEX
