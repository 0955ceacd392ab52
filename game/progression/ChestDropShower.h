#pragma once
// ChestDropShower: the popup that shows what a chest dropped. It grows in with an overshoot
// while it fades in, stays 2 s of game time and shrinks away; each Show or Hide cuts the step
// that runs. When it is gone it raises OnHideCompleted.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/ChestConfig.h"

namespace Game::Scripts::Chest {

class ChestDropShower final : public Engine::Behaviour {
 public:
  static constexpr float kShownSeconds = 2.0f;
  static constexpr float kHideSeconds = 0.3f;

  void SetDrop(const Infrastructure::Configs::ChestDrop& drop);
  void Show(float duration);
  void Hide(float duration);
  Engine::Event<>& OnHideCompleted() { return _onHideCompleted; }

  void SetUp(Engine::UI::Image* image, Engine::UI::Text* text, Engine::UI::CanvasGroup* group) {
    icon = image;
    countText = text;
    canvasGroup = group;
  }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::UI::Image> icon;
  Engine::Ref<Engine::UI::Text> countText;
  Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
  Engine::Event<> _onHideCompleted;
  Engine::Sequence _tween;
};

}  // namespace Game::Scripts::Chest
