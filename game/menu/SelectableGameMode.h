#pragma once
// SelectableGameMode: one entry of the game-mode menu (single play, multiplayer): a card whose
// button raises OnSelect while the entry is enabled.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class Button;
class RectTransform;
}  // namespace Engine::UI

namespace Game::Scripts::Menu::GameModeSelection {

class SelectableGameMode : public Engine::Behaviour {
 public:
  Engine::Event<>& OnSelect() { return _onSelect; }
  // The card at its full size and visible.
  void Show();
  void Select() { _onSelect.Invoke(); }
  bool Interactible() const;
  void SetInteractible(bool value);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<Engine::UI::RectTransform> _holder;
  Engine::Ref<Engine::UI::Button> _btn;
  Engine::Event<> _onSelect;
};

}  // namespace Game::Scripts::Menu::GameModeSelection
