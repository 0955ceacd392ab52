#pragma once
// ArrowsField: a picker of one value from a list set in the scene, stepped with two arrow
// buttons that wrap around. Clear() shows the first value without telling anyone, so a
// form that resets itself keeps its own default until the player presses an arrow.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Game::Scripts::Menu::RoomsSelection::Extras {

class ArrowsField : public Engine::Behaviour {
 public:
  void Clear();
  void Next() { Step(1); }
  void Previous() { Step(-1); }
  // The shown value; 0 for an empty list.
  int Value() const;
  Engine::Event<int>& OnValueChange() { return _onValueChange; }

  void SetValues(std::vector<int> values) { _values = std::move(values); }
  void SetValueLabel(Engine::UI::Text* label) { valueLabel = label; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnDestroy() override;

 private:
  void Step(int direction);
  void Show();

  std::vector<int> _values;
  Engine::Ref<Engine::UI::Text> valueLabel;
  Engine::Ref<Engine::UI::Button> nextButton;
  Engine::Ref<Engine::UI::Button> previousButton;
  int _curIndex = 0;
  Engine::Event<int> _onValueChange;
};

}  // namespace Game::Scripts::Menu::RoomsSelection::Extras
