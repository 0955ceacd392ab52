/*
 * Runs the password prompt as a small cycle: Show resets it, Apply locks the button and sends the
 * text out, and ShowRefusal unlocks it for another try. The buttons are wired in Awake and
 * released in OnDestroy.
 */
#include "game/multiplayer/RoomPasswordWindow.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Menu::RoomsSelection::Extras {

const bool RoomPasswordWindow::registered = Engine::TypeBuilder<RoomPasswordWindow>("RoomPasswordWindow")
                                                .Base<Engine::Behaviour>()
                                                .Field("panel", &RoomPasswordWindow::panel)
                                                .Field("applyButton", &RoomPasswordWindow::applyButton)
                                                .Field("closeButton", &RoomPasswordWindow::closeButton)
                                                .Field("passwordField", &RoomPasswordWindow::passwordField)
                                                .Field("wrongPasswordMessage",
                                                       &RoomPasswordWindow::wrongPasswordMessage)
                                                .Done();

void RoomPasswordWindow::Awake() {
  if (applyButton) applyButton->OnClick().Add({this, &RoomPasswordWindow::Apply});
  if (closeButton) closeButton->OnClick().Add({this, &RoomPasswordWindow::Hide});
}

void RoomPasswordWindow::OnDestroy() {
  if (applyButton) applyButton->OnClick().RemoveTarget(this);
  if (closeButton) closeButton->OnClick().RemoveTarget(this);
}

// Clears what the last use left behind, since Hide only switches the panel off: old text, an old
// refusal, and a button still locked by Apply.
void RoomPasswordWindow::Show() {
  if (passwordField) passwordField->SetText("");
  if (wrongPasswordMessage) wrongPasswordMessage->GetGameObject()->SetActive(false);
  if (applyButton) applyButton->SetInteractable(true);
  if (panel) panel->SetActive(true);
}

void RoomPasswordWindow::Hide() {
  if (panel) panel->SetActive(false);
}

// False also when a parent of the panel is inactive, even if the panel itself is switched on.
bool RoomPasswordWindow::IsShown() const { return panel && panel->ActiveInHierarchy(); }

// The button is locked before the event goes out, because a listener may call ShowRefusal at once;
// locking afterwards would undo its unlock and leave the player stuck. With no field bound, an
// empty password is sent.
void RoomPasswordWindow::Apply() {
  if (wrongPasswordMessage) wrongPasswordMessage->GetGameObject()->SetActive(false);
  if (applyButton) applyButton->SetInteractable(false);
  _onApply.Invoke(passwordField ? passwordField->GetText() : std::string());
}

void RoomPasswordWindow::ShowRefusal(const std::string& message) {
  if (wrongPasswordMessage) {
    wrongPasswordMessage->SetText(message);
    wrongPasswordMessage->GetGameObject()->SetActive(true);
  }
  if (applyButton) applyButton->SetInteractable(true);
}

}  // namespace Game::Scripts::Menu::RoomsSelection::Extras
