/*
 * Plays three tween sequences on one root transform: an idle loop, a jump and a pulse. The start
 * draws the idle values and begins the loop, which keeps going because the last callback of each
 * cycle builds the next. A jump or pulse stops the idle cycle first, since both would write the
 * same scale, and its own last callback starts idling again.
 */
#include "game/progression/BrainrotAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using Engine::Ease;
using Engine::Vector3;
namespace Tweens = Engine::Tweens;

const bool BrainrotAnimator::registered = Engine::TypeBuilder<BrainrotAnimator>("BrainrotAnimator")
                                              .Base<Engine::Behaviour>()
                                              .Field("animatedRoot", &BrainrotAnimator::animatedRoot)
                                              .Field("minIdleScale", &BrainrotAnimator::minIdleScale)
                                              .Field("maxIdleScale", &BrainrotAnimator::maxIdleScale)
                                              .Field("minIdleDuration", &BrainrotAnimator::minIdleDuration)
                                              .Field("maxIdleDuration", &BrainrotAnimator::maxIdleDuration)
                                              .Field("minIdleRotation", &BrainrotAnimator::minIdleRotation)
                                              .Field("maxIdleRotation", &BrainrotAnimator::maxIdleRotation)
                                              .Done();

void BrainrotAnimator::Start() {
  _idleScale = Engine::Random::Range(minIdleScale, maxIdleScale);
  _idleDuration = Engine::Random::Range(minIdleDuration, maxIdleDuration);
  _idleRotation = Engine::Random::Range(minIdleRotation, maxIdleRotation);
  PlayIdleCycle();
}

void BrainrotAnimator::OnDestroy() {
  SafeStop(_idleCycle);
  SafeStop(_moveCycle);
}

// Replaces the handle as well as killing the sequence, so the member no longer refers to the
// stopped one.
void BrainrotAnimator::SafeStop(Engine::Sequence& sequence) {
  if (sequence.IsActive()) sequence.Kill(false);
  sequence = Engine::Sequence();
}

void BrainrotAnimator::PlayIdleCycle() {
  // A missing or inactive root ends the loop here: no further cycle is queued, and idling resumes
  // only when something calls this again.
  if (!animatedRoot || !animatedRoot->GetGameObject()->ActiveInHierarchy()) return;
  // Drawn anew for each cycle, so a figure may lean to the same side several times running.
  const float sway = Engine::Random::Range(0, 2) == 0 ? -_idleRotation : _idleRotation;
  SafeStop(_idleCycle);
  Engine::Transform* root = animatedRoot.Get();
  Engine::Ref<BrainrotAnimator> self(this);
  _idleCycle = Tweens::CreateSequence();
  // The second half goes to the inverse height, not to 1: a stretch of 1.05 is followed by about
  // 0.952. The two turns are relative and opposite, so a completed cycle adds no rotation.
  _idleCycle.Append(Tweens::Scale(root, Vector3(1, _idleScale, 1), _idleDuration).SetEase(Ease::InOutSine))
      .Join(Tweens::LocalRotate(root, Vector3(0, 0, sway), _idleDuration, Engine::RotateMode::LocalAxisAdd)
                .SetEase(Ease::InOutSine))
      .Append(Tweens::Scale(root, Vector3(1, 1 / _idleScale, 1), _idleDuration).SetEase(Ease::InOutSine))
      .Join(Tweens::LocalRotate(root, Vector3(0, 0, -sway), _idleDuration, Engine::RotateMode::LocalAxisAdd)
                .SetEase(Ease::InOutSine))
      .AppendCallback([self] {
        if (self) self->PlayIdleCycle();
      })
      .SetLink(root->GetGameObject());
}

// Takes over from a running jump or pulse. With a duration of 0.4 the root reaches 1.2 high and
// 0.9 wide at 0.2 s and is back at 1 by 0.4 s.
void BrainrotAnimator::PlayJumpAnim(float duration) {
  if (!animatedRoot) return;
  SafeStop(_idleCycle);
  SafeStop(_moveCycle);
  const float half = duration * 0.5f;
  Engine::Transform* root = animatedRoot.Get();
  Engine::Ref<BrainrotAnimator> self(this);
  _moveCycle = Tweens::CreateSequence();
  _moveCycle.Append(Tweens::ScaleY(root, 1.2f, half).SetEase(Ease::OutQuad))
      .Join(Tweens::ScaleX(root, 0.9f, half).SetEase(Ease::OutQuad))
      .Append(Tweens::ScaleY(root, 1, half).SetEase(Ease::InQuad))
      .Join(Tweens::ScaleX(root, 1, half).SetEase(Ease::InQuad))
      .AppendCallback([self] {
        if (self) self->PlayIdleCycle();
      })
      .SetLink(root->GetGameObject());
}

void BrainrotAnimator::PlayLinearMoveAnim() {
  // Unlike a jump, a pulse gives way to a running move, so repeated requests do not restart it.
  if (!animatedRoot || _moveCycle.IsActive()) return;
  SafeStop(_idleCycle);
  Engine::Transform* root = animatedRoot.Get();
  Engine::Ref<BrainrotAnimator> self(this);
  _moveCycle = Tweens::CreateSequence();
  _moveCycle.Append(Tweens::Scale(root, 1.05f, 0.2f).SetEase(Ease::InOutSine))
      .Append(Tweens::Scale(root, Vector3(1, 1, 1), 0.2f).SetEase(Ease::InOutSine))
      .AppendCallback([self] {
        // The callback holds a Ref and tests it, as the animator may be gone by then.
        if (self) self->PlayIdleCycle();
      })
      .SetLink(root->GetGameObject());
}
