#pragma once
// DevTimeScaleSlider: the developer overlay's time-scale slider in steps of _steep up to
// _maxTimeScale. While the game is paused the slider is blocked (and a blocker is shown over
// it), so the pause is never undone by a stray drag.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Slider;
class Text;
}  // namespace Engine::UI

namespace DevTools {

class DevTimeScaleSlider final : public Engine::Behaviour {
 public:
  // The slider's steps: _maxTimeScale / _steep, halves to even.
  int MaxSteps() const;
  void OnValueChanged(float value);
  // A time scale as the label shows it: cut to two decimals.
  static std::string ScaleText(float scale);
  void SetUp(Engine::UI::Slider* slider, Engine::UI::Text* text, Engine::GameObject* blocker);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Engine::Ref<Engine::UI::Slider> _slider;
  Engine::Ref<Engine::UI::Text> _text;
  Engine::Ref<Engine::GameObject> _blocker;
  float _steep = 0.25f;
  float _maxTimeScale = 3;
  Engine::Event<float>::Handler _handler;
};

}  // namespace DevTools
