#pragma once
// UiButtonInput: an on-screen button that presses an input id in the touch source. A click
// is a press that lasts one tick, or in toggle mode holds the id until the next click.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/IMobileInputFeeder.h"

namespace Engine::UI {
class Button;
}

namespace Game::Scripts::Infrastructure {

class UiButtonInput : public Engine::Behaviour {
 public:
  void Construct(std::shared_ptr<IMobileInputFeeder> feeder);

  void SetButtonId(std::string id) { _buttonId = std::move(id); }
  void SetToggleMode(bool toggle) { _toggleMode = toggle; }
  void SetUseSound(bool useSound) { _useSound = useSound; }

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClick();

  std::string _buttonId;
  bool _toggleMode = false;
  bool _useSound = true;
  bool _state = false;
  std::shared_ptr<IMobileInputFeeder> _feeder;
  Engine::Ref<Engine::UI::Button> _button;

  static const bool registered;
};

}  // namespace Game::Scripts::Infrastructure
