#pragma once
// InteractionButton: an in-world button (a chest's, the win point's) that raises OnButtonClick
// when its button is clicked.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/gameplay/BaseCanvas.h"

namespace Game::Scripts::UI {

class InteractionButton final : public BaseCanvas {
 public:
  Engine::Event<>& OnButtonClick() { return _onButtonClick; }
  Engine::UI::Button* GetButton() const { return button.Get(); }
  void SetButton(Engine::UI::Button* value) { button = value; }

  static const bool registered;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClick() { _onButtonClick.Invoke(); }

  Engine::Ref<Engine::UI::Button> button;
  Engine::Event<> _onButtonClick;
};

}  // namespace Game::Scripts::UI
