#pragma once
// FPSCounter: the developer overlay's frame rate, averaged over _updateRate seconds of the
// unscaled clock and coloured along _gradient from _minFps (its start) to _maxFps (its end).
#include "engine/anim/Gradient.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class Text;
}

namespace DevTools {

class FPSCounter final : public Engine::Behaviour {
 public:
  // The frame rate of `frames` frames that took `elapsed` seconds, rounded up.
  static int FramesPerSecond(int frames, float elapsed);
  // Where a frame rate sits on the gradient (0 at _minFps, 1 at _maxFps, clamped).
  float GradientPosition(int fps) const;
  void SetUp(Engine::UI::Text* counter, Engine::Gradient gradient);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void OnEnable() override;
  void Update() override;

 private:
  Engine::Ref<Engine::UI::Text> _counter;
  float _updateRate = 0.4f;
  int _maxFps = 60;
  int _minFps = 15;
  Engine::Gradient _gradient = Engine::Gradient::TwoColors({1, 0.2f, 0.2f, 1}, {0.3f, 1, 0.3f, 1});
  int _frames = 0;
  float _elapsed = 0;
};

// MemoryUsageCounter: the process's resident memory every updateRate seconds of real time; the
// game has no managed heap, so the figure a tester watches for leaks is the resident set.
class MemoryUsageCounter final : public Engine::Behaviour {
 public:
  static std::string MemoryText(double bytes);
  static double ResidentBytes();

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void OnEnable() override;
  void Update() override;

 private:
  Engine::Ref<Engine::UI::Text> text;
  float updateRate = 0.5f;
  double _nextUpdate = 0;
};

}  // namespace DevTools
