#pragma once
// Tuning values of the physics module, with their units and reasons.
namespace Engine::PhysicsConstants {

inline constexpr float kDefaultGravityY = -9.81f;  // m/s²: Earth gravity, the settings file may override it
inline constexpr float kCollisionMargin = 0.01f;   // m: Bullet's convex margin; small so resting gaps stay invisible
inline constexpr float kContactBreakingSlop = 0.005f;  // m: contacts farther apart than this do not count as touching
inline constexpr float kQueryEpsilon = 1e-6f;          // m: shorter rays and casts hit nothing
inline constexpr int kMaxSlideIterations = 4;          // collide-and-slide passes of one controller move
inline constexpr float kControllerMinMove = 1e-5f;     // m: controller moves below this are dropped
inline constexpr float kEmptyBodyRadius =
    0.01f;  // m: stand-in shape of a body with no collider (collides with nothing)

}  // namespace Engine::PhysicsConstants
