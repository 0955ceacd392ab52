#pragma once
// FingerTapAnimation: the finger of the tutorial hint taps for as long as the hint is shown:
// it presses down (tapOffset, scaled to tapScale) in tapDuration, rests 0.05 s, lifts back
// in tapDuration and waits pauseBetweenTaps before the next tap.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace Game::Scripts::UI {

class FingerTapAnimation : public Engine::Behaviour {
 public:
  static constexpr float HoldSeconds = 0.05f;

  void PlayAnimation();
  // One tap: down, hold, up and the pause after it.
  float TapSeconds() const { return tapDuration + HoldSeconds + tapDuration + pauseBetweenTaps; }
  bool IsPlaying() const { return _seq.IsActive(); }
  void SetFingerImage(Engine::UI::Image* image) { fingerImage = image; }

  float tapScale = 0.9f;
  float tapDuration = 0.2f;
  float pauseBetweenTaps = 0.3f;
  Engine::Vector3 tapOffset{0, -15, 0};

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Stop();

  Engine::Ref<Engine::UI::Image> fingerImage;
  Engine::Sequence _seq;
  Engine::Vector2 _rest{0, 0};
};

}  // namespace Game::Scripts::UI
