#pragma once
// BrainrotAnimator: a brainrot figure's idle wobble (it stretches up and sways about its local
// Z axis, then back, for ever, in game time) and two short moves for animation events: a jump
// squash and a little pulse. Each figure draws its own stretch, half-cycle time and sway once
// when it starts, so a row of them never wobbles in step.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

class BrainrotAnimator final : public Engine::Behaviour {
 public:
  void PlayIdleCycle();
  void PlayJumpAnim(float duration);
  void PlayLinearMoveAnim();

  void SetAnimatedRoot(Engine::Transform* root) { animatedRoot = root; }
  float IdleScale() const { return _idleScale; }
  float IdleDuration() const { return _idleDuration; }
  float IdleRotation() const { return _idleRotation; }
  bool IsIdling() const { return _idleCycle.IsActive(); }
  bool IsMoving() const { return _moveCycle.IsActive(); }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;
  void OnDestroy() override;

 private:
  static void SafeStop(Engine::Sequence& sequence);

  Engine::Ref<Engine::Transform> animatedRoot;
  float minIdleScale = 1.02f;
  float maxIdleScale = 1.06f;
  float minIdleDuration = 1.0f;  // s, one half-cycle
  float maxIdleDuration = 1.4f;
  float minIdleRotation = 1.0f;  // degrees each way
  float maxIdleRotation = 3.0f;
  float _idleScale = 1;
  float _idleDuration = 1;
  float _idleRotation = 0;
  Engine::Sequence _idleCycle;
  Engine::Sequence _moveCycle;
};
