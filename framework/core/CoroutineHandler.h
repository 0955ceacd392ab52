#pragma once
// CoroutineHandler: the framework's routine host. A routine runs either on the persistent
// agent (it survives scene loads) or on a scene-bound host "CoroutineOnScene" in the active
// scene, which ends its routines when that scene is unloaded. An instruction is what a wait
// routine waits for: a function that makes the wait afresh (so a repeating wait can restart).
#include <functional>

#include "engine/core/Routine.h"
#include "framework/core/AgentObject.h"

namespace ORBEX {

using Instruction = std::function<Engine::Routine()>;

namespace Instructions {
Instruction Seconds(float scaledSeconds);
Instruction RealSeconds(float realSeconds);
Instruction Until(std::function<bool()> condition);
// Waits until the given routine has ended (at once when it already has).
Instruction RoutineDone(Engine::RoutineHandle handle);
}  // namespace Instructions

class CoroutineHandler : public AgentObject<CoroutineHandler> {
 public:
  class ForThisScene : public Engine::Behaviour {
   protected:
    unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  };

  static Engine::RoutineHandle Start(Engine::Routine routine, bool bindOnScene = false);
  // Waits for the instruction, then calls the callback (again and again when repeating). An
  // instruction already over calls within the call; repeating, it then calls once per frame.
  static Engine::RoutineHandle Start(Instruction instruction, std::function<void()> callback, bool bindOnScene = true,
                                     bool repeating = false);
  static Engine::RoutineHandle StartOnScene(Engine::Routine routine) { return Start(std::move(routine), true); }
  static void Stop(const Engine::RoutineHandle& handle);
  static void StopAllOnScene();
  static Engine::Routine InstructionCallback(Instruction instruction, std::function<void()> callback, bool repeating);
  static ForThisScene* SceneHost();

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
};

}  // namespace ORBEX
