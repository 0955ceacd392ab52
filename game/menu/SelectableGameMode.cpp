/*
 * Passes presses of the Button on its own object on to OnSelect. Awake looks the button up, and
 * OnEnable and OnDisable then add and remove the handler, so the lookup must come first.
 */
#include "game/menu/SelectableGameMode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Game::Scripts::Menu::GameModeSelection {

const bool SelectableGameMode::registered = Engine::TypeBuilder<SelectableGameMode>("SelectableGameMode")
                                                .Base<Engine::Behaviour>()
                                                .Field("_holder", &SelectableGameMode::_holder)
                                                .Done();

void SelectableGameMode::Awake() {
  _btn = GetComponent<Engine::UI::Button>();
  if (!_btn) Engine::Log::Error("SelectableGameMode on '" + GetGameObject()->Name() + "': no Button on its object");
}

void SelectableGameMode::OnEnable() {
  if (_btn) _btn->OnClick().Add({this, &SelectableGameMode::Select});
}

void SelectableGameMode::OnDisable() {
  // Names the same object and method as OnEnable added, so enabling the entry again does not leave
  // two handlers and raise OnSelect twice per press.
  if (_btn) _btn->OnClick().Remove({this, &SelectableGameMode::Select});
}

void SelectableGameMode::Show() {
  // The scale is restored before activation, so the card does not appear at a size left over from
  // earlier.
  if (_holder) _holder->GetTransform()->SetLocalScale({1, 1, 1});
  GetGameObject()->SetActive(true);
}

// An entry without a button counts as not interactible, and setting the value on it does nothing.
bool SelectableGameMode::Interactible() const { return _btn && _btn->Interactable(); }

void SelectableGameMode::SetInteractible(bool value) {
  if (_btn) _btn->SetInteractable(value);
}

}  // namespace Game::Scripts::Menu::GameModeSelection
