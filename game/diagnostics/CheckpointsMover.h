#pragma once
// CheckpointsMover: a test level's buttons Next and Prev put the player's character back at the
// level's current checkpoint with that checkpoint's gravity, re-aim the level's camera (the
// tower's orbit camera, or a scene-placed level's follow camera) and drop a running bot
// recording unsaved. Both do the same: testers use them to retry a stretch at once.
//
// The level's checkpoints come through a lookup: by default the level's CheckpointsSystem and
// its save points (the reached one, else the first, which then becomes the reached one); a level
// context may install its own. A press without a level, a character or a camera does
// nothing but warn, so a test scene missing one of them never crashes.
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "game/gameplay/CharacterGravity.h"

namespace Game::Scripts::Level {
class Character;
}
namespace Game::Scripts::Cameras {
class FollowOrbitCamera;
class FollowCameraBase;
}  // namespace Game::Scripts::Cameras

namespace Game::Scripts::DebugSystems {

class CheckpointsMover final : public Engine::Behaviour {
 public:
  struct Checkpoint {
    Engine::Vector3 position{0, 0, 0};
    Engine::Quaternion rotation{1, 0, 0, 0};
    Character::CharacterGravity::GravityType gravity = Character::CharacterGravity::GravityType::Down;
  };
  struct LevelCheckpoints {
    bool levelFound = false;            // false: the scene holds no level context
    std::optional<Checkpoint> current;  // none when the level has no checkpoint
  };
  using Lookup = std::function<LevelCheckpoints()>;

  // Replaces the level lookup (null restores the default); reset with each runtime.
  static void SetLookup(Lookup lookup);
  // The default lookup over the level's CheckpointsSystem and save points.
  static LevelCheckpoints FindInLoadedScenes();

  void Next() { MoveToCurrentCheckpoint(); }
  void Prev() { MoveToCurrentCheckpoint(); }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;

 private:
  void FindParts();
  void MoveToCurrentCheckpoint();

  Engine::Ref<Level::Character> _character;
  Engine::Ref<Cameras::FollowOrbitCamera> _followCamera;
  Engine::Ref<Cameras::FollowCameraBase> _levelCamera;
};

}  // namespace Game::Scripts::DebugSystems
