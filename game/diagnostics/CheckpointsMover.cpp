/*
 * Finds the level's current checkpoint through a replaceable lookup, respawns the character there
 * and resets the cameras. A press first fills in missing references, then runs the lookup, and
 * goes on only when a level, a character and a camera are there. The lookup is one static shared
 * by all movers, and a runtime reset empties it.
 */
#include "game/diagnostics/CheckpointsMover.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/Checkpoint.h"
#include "game/gameplay/CheckpointsSystem.h"
#include "game/gameplay/FollowCameraBase.h"
#include "game/gameplay/FollowOrbitCamera.h"
#include "game/gameplay/LevelContext.h"
#include "game/multiplayer/BotInstructionsRecorder.h"

namespace Game::Scripts::DebugSystems {
namespace {

// A function-local static is constructed on first use, so it does not depend on the order in which
// files are initialised.
CheckpointsMover::Lookup& InstalledLookup() {
  static CheckpointsMover::Lookup lookup;
  return lookup;
}

// Runs once at static initialisation. Emptying the lookup keeps a function installed for one
// runtime from being called in the next.
const bool resetHook = [] {
  Engine::Runtime::AddResetHook([] { InstalledLookup() = nullptr; });
  return true;
}();

}  // namespace

// `_levelCamera` has no entry here, so FindParts is what fills it.
const bool CheckpointsMover::registered = Engine::TypeBuilder<CheckpointsMover>("CheckpointsMover")
                                              .Base<Engine::Behaviour>()
                                              .Field("_character", &CheckpointsMover::_character)
                                              .Field("_followCamera", &CheckpointsMover::_followCamera)
                                              .Method("Next", &CheckpointsMover::Next)
                                              .Method("Prev", &CheckpointsMover::Prev)
                                              .Done();

void CheckpointsMover::SetLookup(Lookup lookup) { InstalledLookup() = std::move(lookup); }

// No system gives levelFound = false. A system without a checkpoint gives true with an empty
// `current`: the press then resets the cameras but leaves the character where it is.
CheckpointsMover::LevelCheckpoints CheckpointsMover::FindInLoadedScenes() {
  LevelCheckpoints found;
  Level::LevelContext* context = Level::LevelContext::Instance();
  CheckpointSystem::CheckpointsSystem* system = context ? context->CheckpointSystem() : nullptr;
  if (!system) return found;
  found.levelFound = true;
  if (CheckpointSystem::Checkpoint* checkpoint = system->GetCurrentCheckpointOrNull()) {
    const Engine::Transform* at = checkpoint->Transform();
    found.current = Checkpoint{at->Position(), at->Rotation(), checkpoint->GetGravityType()};
  }
  return found;
}

void CheckpointsMover::Start() { FindParts(); }

// Searches only for references that are still empty, so one already set is kept.
void CheckpointsMover::FindParts() {
  Engine::Runtime& runtime = Engine::Runtime::Current();
  if (!_character) _character = runtime.FindObjectOfType<Level::Character>();
  if (!_followCamera) _followCamera = runtime.FindObjectOfType<Cameras::FollowOrbitCamera>();
  if (!_levelCamera) _levelCamera = runtime.FindObjectOfType<Cameras::FollowCameraBase>();
}

void CheckpointsMover::MoveToCurrentCheckpoint() {
  // A character or camera made after the level started (a late spawn) is still found.
  FindParts();
  const Lookup& lookup = InstalledLookup();
  const LevelCheckpoints level = lookup ? lookup() : FindInLoadedScenes();
  // Everything is checked before anything changes, so a refused press also leaves a running
  // recording alone. Either camera is enough.
  if (!level.levelFound || !_character || (!_followCamera && !_levelCamera)) {
    Engine::Log::Warning(std::string("CheckpointsMover: nothing moved, the scene has no ") +
                         (!level.levelFound ? "level checkpoint system"
                          : !_character     ? "character"
                                            : "orbit camera"));
    return;
  }
  // Stopped before the respawn, so the jump does not enter the recording.
  if (auto* recorder = BotSystem::BotInstructionsRecorder::Instance()) recorder->StopRecord(false);
  if (level.current) {
    _character->Respawn(level.current->position, level.current->rotation);
    if (auto* gravity = _character->CharacterGravity()) gravity->ForceSetGravityType(level.current->gravity);
  }
  // The cameras come last, so they reset against the character's new place and gravity.
  if (_followCamera) _followCamera->ResetCamera();
  if (_levelCamera) _levelCamera->ResetCamera();
}

}  // namespace Game::Scripts::DebugSystems
