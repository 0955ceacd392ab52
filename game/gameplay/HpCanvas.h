#pragma once
// HpCanvas: the health bar and the player's name on a world-space panel above a character.
// The character's health module drives it: Initialize with the followed object, SetHp on every
// change, SetName on renames and FlashDamage on a hit. After every frame it turns to face the
// main camera, so the name reads the same from any side.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Game::Scripts::UI {

class HpCanvas : public Engine::Behaviour {
 public:
  static constexpr Engine::Color kDamageColor{0.5f, 0, 0, 1};
  static constexpr float kFlashSeconds = 0.2f;

  void Initialize(Engine::Transform* target) { _target = target; }
  // Ignored without a positive maximum; the bar shows current clamped into 0..max.
  void SetHp(int current, int max);
  void SetName(const std::string& text);
  // The bar's fill turns dark red for a moment, then back to its own colour.
  void FlashDamage();

  Engine::Transform* Target() const { return _target.Get(); }
  std::string NameText() const;
  void SetParts(Engine::UI::Text* nameText, Engine::UI::Slider* hpSlider, Engine::UI::Image* fill);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kLateUpdate; }
  void Awake() override;
  void LateUpdate() override;

 private:
  Engine::Routine Flash();

  Engine::Ref<Engine::UI::Text> name;
  Engine::Ref<Engine::UI::Slider> slider;
  Engine::Ref<Engine::UI::Image> fillImage;
  Engine::Ref<Engine::Transform> _target;
  Engine::Color _defaultFillColor = Engine::Color::White();
  Engine::RoutineHandle _flash;
};

}  // namespace Game::Scripts::UI
