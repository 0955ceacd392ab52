#include "game/diagnostics/CheckpointsMover.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/ActivateCheckpoint.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/CheckpointsSystem.h"
#include "game/gameplay/FollowOrbitCamera.h"
#include "game/multiplayer/BotInstructionsRecorder.h"

namespace Game::Scripts::DebugSystems {
namespace {

CheckpointsMover::Lookup& InstalledLookup() {
  static CheckpointsMover::Lookup lookup;
  return lookup;
}

const bool resetHook = [] {
  Engine::Runtime::AddResetHook([] { InstalledLookup() = nullptr; });
  return true;
}();

}  // namespace

const bool CheckpointsMover::registered = Engine::TypeBuilder<CheckpointsMover>("CheckpointsMover")
                                              .Base<Engine::Behaviour>()
                                              .Field("_character", &CheckpointsMover::_character)
                                              .Field("_followCamera", &CheckpointsMover::_followCamera)
                                              .Method("Next", &CheckpointsMover::Next)
                                              .Method("Prev", &CheckpointsMover::Prev)
                                              .Done();

void CheckpointsMover::SetLookup(Lookup lookup) { InstalledLookup() = std::move(lookup); }

CheckpointsMover::LevelCheckpoints CheckpointsMover::FindInLoadedScenes() {
  LevelCheckpoints found;
  Engine::Runtime& runtime = Engine::Runtime::Current();
  auto* system = runtime.FindObjectOfType<Level::CheckpointsSystem>(true);
  if (!system) return found;
  found.levelFound = true;
  auto points = runtime.FindObjectsOfType<Checkpoints::ActivateCheckpoint>(true);
  if (points.empty()) return found;
  auto reached = std::find_if(points.begin(), points.end(), [&](const Checkpoints::ActivateCheckpoint* point) {
    return point->Id() == system->CurrentCheckpointIndex();
  });
  if (reached == points.end()) {
    reached = std::min_element(points.begin(), points.end(),
                               [](const auto* a, const auto* b) { return a->Id() < b->Id(); });
    system->SetCurrentCheckpointIndex((*reached)->Id());
  }
  const Engine::Transform* spawn = (*reached)->SpawnTransform();
  found.current = Checkpoint{spawn->Position(), spawn->Rotation(), Character::CharacterGravity::GravityType::Down};
  return found;
}

void CheckpointsMover::Start() { FindParts(); }

void CheckpointsMover::FindParts() {
  Engine::Runtime& runtime = Engine::Runtime::Current();
  if (!_character) _character = runtime.FindObjectOfType<Level::Character>();
  if (!_followCamera) _followCamera = runtime.FindObjectOfType<Cameras::FollowOrbitCamera>();
}

void CheckpointsMover::MoveToCurrentCheckpoint() {
  // A character or camera made after the level started (a late spawn) is still found.
  FindParts();
  const Lookup& lookup = InstalledLookup();
  const LevelCheckpoints level = lookup ? lookup() : FindInLoadedScenes();
  if (!level.levelFound || !_character || !_followCamera) {
    Engine::Log::Warning(std::string("CheckpointsMover: nothing moved, the scene has no ") +
                         (!level.levelFound ? "level checkpoint system"
                          : !_character     ? "character"
                                            : "orbit camera"));
    return;
  }
  if (auto* recorder = BotSystem::BotInstructionsRecorder::Instance()) recorder->StopRecord(false);
  if (level.current) {
    _character->Respawn(level.current->position, level.current->rotation);
    if (auto* gravity = _character->CharacterGravity()) gravity->ForceSetGravityType(level.current->gravity);
  }
  _followCamera->ResetCamera();
}

}  // namespace Game::Scripts::DebugSystems
