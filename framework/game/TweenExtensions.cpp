/*
 * Builds tweens and waiting routines on top of Engine::Tweens. The speed helpers measure a
 * distance when called and turn it into a duration, while the colour and angle helpers drive a
 * value through getter and setter lambdas. Those lambdas run long after the call has returned, so
 * colour setters test an Engine::Ref before writing to the engine object, and values shared
 * between lambdas live in a shared_ptr. The guarded kill, play and pause calls all rest on the one
 * validity test in TweenHandleExtensions.
 */
#include "framework/game/TweenExtensions.h"

#include <cmath>
#include <memory>

#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/game/TweenHandleExtensions.h"

namespace Game::Scripts::Extensions {

namespace {

// Alpha is multiplied too: (1, 0.5, 0, 1) by (0.5, 0.5, 1, 0.5) gives (0.5, 0.25, 0, 0.5).
Engine::Color Tint(Engine::Color a, Engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void TweenExtensions::KillIfValid(const Engine::Tween& tween, bool complete) {
  if (IsValid(tween)) tween.Kill(complete);
}

bool TweenExtensions::IsValid(const Engine::Tween& tween) { return TweenHandleExtensions::IsValid(tween); }

void TweenExtensions::PlayIfValid(const Engine::Tween& tween) {
  if (IsValid(tween)) tween.Play();
}

void TweenExtensions::PauseIfValid(const Engine::Tween& tween) {
  if (IsValid(tween) && tween.IsPlaying()) tween.Pause();
}

Engine::Tween TweenExtensions::DOSpriteSize(Engine::SpriteRenderer* spriteRenderer, Engine::Vector2 endSize,
                                            float duration) {
  return Engine::Tweens::On(spriteRenderer, &Engine::SpriteRenderer::Size, &Engine::SpriteRenderer::SetSize, endSize,
                            duration);
}

Engine::Sequence TweenExtensions::DOScaleToGround(Engine::Transform* transform, float scale, float duration) {
  // With y = 2 and a y scale of 1 the end height is 1.5, which is the base of a shape one unit
  // tall and centred on its pivot.
  float groundY = transform->LocalPosition().y - 0.5f * transform->LocalScale().y;
  Engine::Sequence sequence = Engine::Tweens::CreateSequence();
  sequence.Join(Engine::Tweens::Scale(transform, scale, duration));
  sequence.Join(Engine::Tweens::LocalMoveY(transform, groundY, duration));
  return sequence;
}

Engine::Tween TweenExtensions::DOMoveWithSpeed(Engine::Transform* transform, Engine::Vector3 position, float speed) {
  // A distance of 6 at speed 3 takes 2 seconds; a target equal to the current position gives a
  // duration of 0.
  float distance = glm::distance(position, transform->Position());
  return Engine::Tweens::Move(transform, position, distance / speed);
}

Engine::Tween TweenExtensions::DOLocalMoveBySpeed(Engine::Transform* transform, Engine::Vector3 position, float speed) {
  // Measured in local space to match LocalMove, so the speed is in the parent's units per second.
  float distance = glm::distance(position, transform->LocalPosition());
  return Engine::Tweens::LocalMove(transform, position, distance / speed);
}

Engine::Tween TweenExtensions::DOMoveXWithSpeed(Engine::Transform* transform, float x, float speed) {
  // fabs keeps the duration positive when x falls: from 5 to 2 at speed 1.5 takes 2 seconds.
  return Engine::Tweens::MoveX(transform, x, std::fabs(x - transform->Position().x) / speed);
}

Engine::Tween TweenExtensions::DOMoveYWithSpeed(Engine::Transform* transform, float y, float speed) {
  return Engine::Tweens::MoveY(transform, y, std::fabs(y - transform->Position().y) / speed);
}

// The handle is taken by value because the coroutine lives on across frames, when a reference to
// the caller's variable could dangle.
Engine::Routine TweenExtensions::WaitForCompleteCancellable(Engine::Tween t) {
  while (t.IsActive() && !t.IsComplete()) co_await Engine::Wait::NextFrame();
}

// percent is a fraction: with 0.5, a tween of two loops releases the waiter when the first loop
// ends.
Engine::Routine TweenExtensions::WaitForCompleteCancellable(Engine::Tween t, float percent) {
  while (t.IsActive() && !t.IsComplete() && t.ElapsedPercentage(true) < percent) co_await Engine::Wait::NextFrame();
}

Engine::Tween TweenExtensions::DoColorWithoutA(Engine::UI::Image* image, Engine::Color color, float duration) {
  Engine::Ref<Engine::UI::Image> ref(image);
  Engine::Tween tween = Engine::Tweens::To<Engine::Color>([ref] { return ref ? ref->GetColor() : Engine::Color{}; },
                                                          [ref](Engine::Color value) {
                                                            if (!ref) return;
                                                            // The tween interpolates all four channels, so alpha
                                                            // is replaced by the image's present value; a
                                                            // separate fade can then run at the same time
                                                            // without being overwritten.
                                                            value.a = ref->GetColor().a;
                                                            ref->SetColor(value);
                                                          },
                                                          color, duration);
  tween.SetLink(image);
  tween.Play();
  return tween;
}

Engine::Tween TweenExtensions::DoColor(Engine::ParticleSystem* particleSystem, Engine::Color color, float duration) {
  Engine::Ref<Engine::ParticleSystem> ref(particleSystem);
  // The running colour is kept here and shared by both lambdas, since the particle system stores a
  // MinMaxGradient rather than a plain colour.
  auto current = std::make_shared<Engine::Color>(particleSystem->StartColor().Color());
  return Engine::Tweens::To<Engine::Color>([current] { return *current; },
                                           [ref, current](Engine::Color value) {
                                             *current = value;
                                             if (ref) ref->SetStartColor(Engine::MinMaxGradient(value));
                                           },
                                           color, duration)
      .SetLink(particleSystem);
}

Engine::Sequence TweenExtensions::DoStartColor(Engine::ParticleSystem* particleSystem, Engine::Color color,
                                               float duration) {
  Engine::Ref<Engine::ParticleSystem> ref(particleSystem);
  // Both tweens work on this one copy. Each changes its own end and writes the whole gradient
  // back; with separate copies, each write would put the other end back to its old value.
  auto gradient = std::make_shared<Engine::MinMaxGradient>(particleSystem->StartColor());
  auto writeBack = [ref, gradient] {
    if (ref) ref->SetStartColor(*gradient);
  };
  // The end colour is computed now, while the tween is being built, so it stays fixed as colorMin
  // changes.
  Engine::Tween toMin = Engine::Tweens::To<Engine::Color>([gradient] { return gradient->colorMin; },
                                                          [gradient, writeBack](Engine::Color value) {
                                                            gradient->colorMin = value;
                                                            writeBack();
                                                          },
                                                          Tint(color, gradient->colorMin), duration);
  Engine::Tween toMax = Engine::Tweens::To<Engine::Color>([gradient] { return gradient->colorMax; },
                                                          [gradient, writeBack](Engine::Color value) {
                                                            gradient->colorMax = value;
                                                            writeBack();
                                                          },
                                                          Tint(color, gradient->colorMax), duration);
  Engine::Sequence sequence = Engine::Tweens::CreateSequence();
  sequence.Join(toMin).Join(toMax).SetLink(particleSystem);
  return sequence;
}

Engine::Tween TweenExtensions::ToQuaternion(std::function<Engine::Quaternion()> getter,
                                            std::function<void(Engine::Quaternion)> setter, Engine::Quaternion endValue,
                                            float duration) {
  // The current angles are kept between updates, so the tween runs on angles, not on the
  // (shortest-way) quaternion path.
  auto angles = std::make_shared<Engine::Vector3>(Engine::Rotation::ToEuler(getter()));
  // Each axis runs straight between its two angles without wrapping: from 350 to 10 degrees it
  // turns back through 180 rather than 20 degrees forward.
  Engine::Vector3 end = Engine::Rotation::ToEuler(endValue);
  return Engine::Tweens::To<Engine::Vector3>([angles] { return *angles; },
                                             [angles, setter](Engine::Vector3 value) {
                                               *angles = value;
                                               // The kept angles are not read back from this
                                               // quaternion, because one rotation can be written as
                                               // several sets of Euler angles and a different set
                                               // would make the tween jump.
                                               setter(Engine::Rotation::Euler(value));
                                             },
                                             end, duration);
}

}  // namespace Game::Scripts::Extensions
