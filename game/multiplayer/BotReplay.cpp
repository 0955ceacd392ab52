/*
 * Tells whether two samples show the same pose and animation state, leaving time out, so a
 * character standing still compares equal however much later it is sampled.
 */
#include "game/multiplayer/BotReplay.h"

namespace Game::Scripts::BotSystem {

bool BotRecordData::Equals(const BotRecordData& other) const {
  const Engine::Vector3 d = transformData.position - other.transformData.position;
  const Engine::Quaternion& a = transformData.rotation;
  const Engine::Quaternion& b = other.transformData.rotation;
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  return glm::dot(d, d) < 1e-10f && dot > 0.999999f && animationState == other.animationState;
}

}  // namespace Game::Scripts::BotSystem
