#pragma once
// TweenExtensions: ready-made tweens the game's code reaches for: moves at a speed instead of
// a duration (duration = Euclidean distance / speed, read at the call; pass a positive
// speed), sprite sizes, colour tweens of images and particle start colours, rotations through
// Euler angles, and routines that wait for a tween but give up once it is killed.
#include <functional>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Game::Scripts::Extensions {

class TweenExtensions {
 public:
  static void KillIfValid(const Engine::Tween& tween, bool complete);
  static bool IsValid(const Engine::Tween& tween);
  static void PlayIfValid(const Engine::Tween& tween);
  static void PauseIfValid(const Engine::Tween& tween);

  static Engine::Tween DOSpriteSize(Engine::SpriteRenderer* spriteRenderer, Engine::Vector2 endSize, float duration);
  // Shrinks to `scale` while sinking by half the local y scale read now, as if settling on the ground.
  static Engine::Sequence DOScaleToGround(Engine::Transform* transform, float scale, float duration);

  static Engine::Tween DOMoveWithSpeed(Engine::Transform* transform, Engine::Vector3 position, float speed);
  static Engine::Tween DOLocalMoveBySpeed(Engine::Transform* transform, Engine::Vector3 position, float speed);
  static Engine::Tween DOMoveXWithSpeed(Engine::Transform* transform, float x, float speed);
  static Engine::Tween DOMoveYWithSpeed(Engine::Transform* transform, float y, float speed);

  // Ends once the tween is killed or complete (at once for an empty handle).
  static Engine::Routine WaitForCompleteCancellable(Engine::Tween t);
  // Also ends once the elapsed fraction, loops included, reaches percent.
  static Engine::Routine WaitForCompleteCancellable(Engine::Tween t, float percent);

  // Red, green and blue go to color; alpha stays whatever it is on each update.
  static Engine::Tween DoColorWithoutA(Engine::UI::Image* image, Engine::Color color, float duration);
  // From the current single start colour to color, written as a single start colour.
  static Engine::Tween DoColor(Engine::ParticleSystem* particleSystem, Engine::Color color, float duration);
  // Tints both ends of the start colour by color (component-wise).
  static Engine::Sequence DoStartColor(Engine::ParticleSystem* particleSystem, Engine::Color color, float duration);

  // Rotation tween through Euler angles in 0..360 from getter() to endValue.
  static Engine::Tween ToQuaternion(std::function<Engine::Quaternion()> getter,
                                    std::function<void(Engine::Quaternion)> setter, Engine::Quaternion endValue,
                                    float duration);
};

}  // namespace Game::Scripts::Extensions
