#pragma once
// BotReplay: one recorded run of the player's character from a checkpoint on, as timed samples
// of pose and animation state that a ghost bot plays back. Sample times start at 0 and grow
// along the replay; the recorder's clock stands still while the character does.
#include <cstdint>
#include <vector>

#include "engine/core/MathTypes.h"
#include "game/gameplay/CharacterAnimator.h"

namespace Game::Scripts::BotSystem {

struct BotRecordTransformData {
  Engine::Vector3 position{0, 0, 0};  // world space
  Engine::Quaternion rotation = Engine::IdentityRotation();
};

struct BotRecordData {
  float time = 0;  // s of the recording clock
  Character::CharacterAnimator::AnimationState animationState = Character::CharacterAnimator::AnimationState::Idle;
  BotRecordTransformData transformData;

  // The same pose within what a bot could show: positions within 1e-5, rotations with a dot
  // product above 0.999999, and the same state. The recorder stores no sample equal to the last.
  bool Equals(const BotRecordData& other) const;
};

struct BotReplay {
  std::int32_t checkPointIndex = -1;  // the checkpoint the run starts at; -1 for one started by hand
  std::vector<BotRecordData> recordDatas;
};

}  // namespace Game::Scripts::BotSystem
