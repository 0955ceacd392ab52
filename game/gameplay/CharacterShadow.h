#pragma once
// CharacterShadow: a blob shadow that sticks to the ground under the character, tilts with the
// slope and shrinks and fades as the character rises, so a jump's height reads at a glance.
//
// This object is the shadow; its renderer (shadowRenderer, on a child facing this object's up)
// shows only while the target's object is active. After every frame a ray goes straight down
// from half a metre above the target, maxDistance long, against groundMask. On a hit the shadow
// lies offsetY above the point, its up turning towards the ground's normal (45 degrees off
// world up at most); scale and alpha run along their ranges from maxDistance (min) to the ray's
// start (max). With nothing below it goes far out of sight, small and clear.
#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "framework/game/FloatRange.h"

namespace Engine {
class Renderer;
class Transform;
}  // namespace Engine

namespace Game::Scripts::Level {

class CharacterShadow : public Engine::Behaviour {
 public:
  static constexpr float kRayLift = 0.5f;      // m above the target where the ray starts
  static constexpr float kMaxTilt = 45;        // degrees off world up
  static constexpr float kTiltRate = 10;       // per s: the share of the turn made each second
  static constexpr float kHiddenScale = 0.5f;  // with no ground below
  static constexpr const char* kColorProperty = "_Color";
  static inline const Engine::Vector3 kHiddenPosition{-999, -999, -999};

  Engine::Ref<Engine::Transform> target;
  float offsetY = 0.01f;  // m over the ground, so the blob draws on it rather than in it
  unsigned groundMask = Engine::LayerMask::kEverything;
  float maxDistance = 5;  // m of the ray
  DataTypes::FloatRange scaleRange{0.5f, 1};
  DataTypes::FloatRange alphaRange{0, 0.5f};
  Engine::Ref<Engine::Renderer> shadowRenderer;

  float Alpha() const { return _alpha; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kLateUpdate; }
  void Awake() override;
  void LateUpdate() override;

 private:
  void Apply(float scale, float alpha);

  Engine::MaterialPropertyBlock _block;
  float _alpha = 0;
};

}  // namespace Game::Scripts::Level
