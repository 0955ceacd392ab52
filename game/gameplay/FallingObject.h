#pragma once
// FallingObject: a platform piece that drops away `timeToFall` seconds after this device's
// character first lands on it, speeding up with the engine's gravity (times `fallSpeed`). Only
// time it is animated counts, so the countdown and the fall pause while the piece is out of the
// starter point's reach; touches during the countdown or the fall change nothing. A reset puts
// it back where it was made, ready to fall again. The character stands a hair above floors on
// its foot trigger, so the foot coming in counts as a touch as much as the body does.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/physics/ICollisionListener.h"
#include "game/gameplay/IAnimatableObject.h"
#include "game/gameplay/IResetable.h"

namespace Game::Scripts::Level::AnimateObjects {

class FallingObject : public Engine::Behaviour,
                      public Engine::ICollisionListener,
                      public IAnimatableObject,
                      public IResetable {
 public:
  static constexpr float kDefaultTimeToFall = 2;  // s of animated time
  static constexpr float kDefaultFallSpeed = 5;   // times the engine's gravity

  void Animate() override;
  void ResetObject() override;
  void Play() override {}
  void Stop() override {}
  Engine::Transform* Transform() override { return GetTransform(); }
  bool IsCompositeObject() const override { return _isCompositeObject; }
  void SetIsCompositeObject(bool value) override { _isCompositeObject = value; }

  void OnCollisionEnter(const Engine::Collision& collision) override;
  void OnTriggerEnter(Engine::Collider* other) override;

  bool IsFalling() const { return _isFalling; }
  bool IsCountingDown() const { return _isTimeToFall; }
  float CurrentFallSpeed() const { return _fallSpeed; }
  void SetUp(float secondsToFall, float gravityFactor) {
    timeToFall = secondsToFall;
    fallSpeed = gravityFactor;
  }

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;

 private:
  void Touched(const Engine::GameObject* by);

  float timeToFall = kDefaultTimeToFall;
  float fallSpeed = kDefaultFallSpeed;
  float _fallSpeed = 0;
  bool _isFalling = false;
  bool _isTimeToFall = false;
  float _currentTimeToFall = 0;
  Engine::Vector3 initPos{0, 0, 0};
  bool _isCompositeObject = false;

  static const bool registered;
};

}  // namespace Game::Scripts::Level::AnimateObjects
