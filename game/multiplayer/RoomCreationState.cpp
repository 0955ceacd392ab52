/*
 * Runs the form for creating a room while its menu state is active. Enter resets the widgets and
 * the model, then subscribes; Exit undoes the subscriptions. Edits go into the model first, and
 * UpdateCreateButton then checks the model, shows the problems and sets the create button. Create
 * repeats that check before it hands over to the controller, and a refusal for a short name comes
 * back through CreateFailed.
 */
#include "game/multiplayer/RoomCreationState.h"

#include "game/multiplayer/ArrowsField.h"
#include "game/multiplayer/NetExtensions.h"
#include "game/multiplayer/NetServicesProvider.h"
#include "game/multiplayer/RoomsMenuTexts.h"

namespace Game::Scripts::Menu::RoomsSelection::StateMachine::States {

namespace {

using CustomNet::Extensions::NetExtensions;

// An empty message hides the label.
void ShowLabel(const Engine::Ref<Engine::UI::Text>& label, const std::string& message) {
  if (!label) return;
  // The text is set before the label is shown, so an old message never appears.
  if (!message.empty()) label->SetText(message);
  label->GetGameObject()->SetActive(!message.empty());
}

}  // namespace

// The state can be destroyed without Exit having run, and the provider would then keep a handler
// to a dead object.
RoomCreationState::~RoomCreationState() {
  _netServicesProvider->RemoveOnFailCreateRoom({this, &RoomCreationState::CreateFailed});
}

void RoomCreationState::Enter() {
  const RoomSelectionMenuView& view = View();
  if (view.RoomNameField) view.RoomNameField->SetTextWithoutNotify(kNameFieldStart);
  if (view.PasswordField) view.PasswordField->SetTextWithoutNotify("");
  if (view.PrivateToggle) view.PrivateToggle->SetIsOnWithoutNotify(false);
  RoomSelectionMenuModel& model = Model();
  model.IsPrivateRoom = false;
  model.CreatedRoomPassword.clear();
  model.CreatedRoomName.clear();
  model.MaxPlayersNumber = RoomSelectionMenuModel::kDefaultMaxPlayers;
  // Cleared before PlayersChanged is subscribed, so this can't disturb the default limit just set.
  if (view.PlayersLimit) view.PlayersLimit->Clear();
  SetButtonsInteractable(true);
  ShowLabel(view.WrongNameLabel, "");
  ShowLabel(view.WrongPasswordLabel, "");
  if (view.PasswordField) view.PasswordField->GetGameObject()->SetActive(false);
  if (view.CreationPanel) view.CreationPanel->SetActive(true);
  // The name was emptied above, so the form opens with the create button off and the
  // must-be-filled text showing. Cancel stays on.
  UpdateCreateButton();

  if (view.PrivateToggle) view.PrivateToggle->OnValueChanged().Add({this, &RoomCreationState::PrivateToggled});
  if (view.RoomNameField) {
    view.RoomNameField->OnValueChanged().Add({this, &RoomCreationState::NameChanged});
    // Selecting the field runs the same handler, so its text is taken over and checked without an
    // edit.
    view.RoomNameField->OnSelectText().Add({this, &RoomCreationState::NameChanged});
  }
  if (view.PasswordField) {
    view.PasswordField->OnValueChanged().Add({this, &RoomCreationState::PasswordChanged});
    view.PasswordField->OnSelectText().Add({this, &RoomCreationState::PasswordChanged});
  }
  if (view.CreateButton) view.CreateButton->OnClick().Add({this, &RoomCreationState::Create});
  if (view.CancelButton) view.CancelButton->OnClick().Add({this, &RoomCreationState::Cancel});
  if (view.BackButton) view.BackButton->OnClick().Add({this, &RoomCreationState::Cancel});
  if (view.PlayersLimit) view.PlayersLimit->OnValueChange().Add({this, &RoomCreationState::PlayersChanged});
  _netServicesProvider->AddOnFailCreateRoom({this, &RoomCreationState::CreateFailed});
}

void RoomCreationState::Exit() {
  const RoomSelectionMenuView& view = View();
  if (view.CreationPanel) view.CreationPanel->SetActive(false);
  // This drops the handlers bound to this state. If they stayed, the next Enter would add them
  // again and one press would act twice.
  if (view.PrivateToggle) view.PrivateToggle->OnValueChanged().RemoveTarget(this);
  for (const auto* field : {&view.RoomNameField, &view.PasswordField}) {
    if (!*field) continue;
    (*field)->OnValueChanged().RemoveTarget(this);
    (*field)->OnSelectText().RemoveTarget(this);
  }
  if (view.CreateButton) view.CreateButton->OnClick().RemoveTarget(this);
  if (view.CancelButton) view.CancelButton->OnClick().RemoveTarget(this);
  if (view.BackButton) view.BackButton->OnClick().RemoveTarget(this);
  if (view.PlayersLimit) view.PlayersLimit->OnValueChange().RemoveTarget(this);
  _netServicesProvider->RemoveOnFailCreateRoom({this, &RoomCreationState::CreateFailed});
}

bool RoomCreationState::UpdateCreateButton() {
  // The name is checked on its own line, so a bad name doesn't keep the password's message from
  // being updated. A public room skips the password check.
  const bool nameOk = CheckName();
  const bool passwordOk = !Model().IsPrivateRoom || CheckPassword();
  const bool usable = nameOk && passwordOk;
  if (View().CreateButton) View().CreateButton->SetInteractable(usable);
  return usable;
}

bool RoomCreationState::CheckName() {
  const std::string& name = Model().CreatedRoomName;
  std::string problem;
  // The order picks the message: an empty name is reported as unfilled, not as too short, and only
  // a long enough name is looked up in the room list.
  if (name.empty()) problem = RoomsMenuTexts::FieldMustBeFilled();
  else if (!NetExtensions::IsLongEnoughRoomName(name))
    problem = RoomsMenuTexts::NameTooShort(NetExtensions::MIN_ROOM_NAME_LENGTH);
  else if (!_netServicesProvider->IsUniqueName(name)) problem = RoomsMenuTexts::NameExists();
  ShowLabel(View().WrongNameLabel, problem);
  return problem.empty();
}

bool RoomCreationState::CheckPassword() {
  const std::string& password = Model().CreatedRoomPassword;
  std::string problem;
  if (password.empty()) problem = RoomsMenuTexts::FieldMustBeFilled();
  else if (NetExtensions::CharacterCount(password) < NetExtensions::MIN_PASSWORD_LENGTH)
    problem = RoomsMenuTexts::PasswordTooShort(NetExtensions::MIN_PASSWORD_LENGTH);
  ShowLabel(View().WrongPasswordLabel, problem);
  return problem.empty();
}

void RoomCreationState::PrivateToggled(bool on) {
  // Stored first, because SetText below may call PasswordChanged, which checks the form by this
  // flag.
  Model().IsPrivateRoom = on;
  const RoomSelectionMenuView& view = View();
  if (view.PasswordField) {
    view.PasswordField->GetGameObject()->SetActive(on);
    view.PasswordField->SetText("");
  }
  if (!on) {
    Model().CreatedRoomPassword.clear();
    // For a public room the password is no longer checked, so an old message would stay if it
    // weren't hidden here.
    ShowLabel(view.WrongPasswordLabel, "");
  }
  UpdateCreateButton();
}

void RoomCreationState::NameChanged(const std::string& text) {
  Model().CreatedRoomName = text;
  UpdateCreateButton();
}

void RoomCreationState::PasswordChanged(const std::string& text) {
  Model().CreatedRoomPassword = text;
  UpdateCreateButton();
}

void RoomCreationState::Create() {
  // A form that changed under the press (a list arrived with the name) is checked once more.
  if (!UpdateCreateButton()) return;
  // Switched off before the request goes out, so a second press can't send another.
  SetButtonsInteractable(false);
  Controller().CreateRoom();
}

// The service refuses a short name before the network with its own English words; the form
// shows its own text for it. Other refusals are the connection keeper's to answer.
void RoomCreationState::CreateFailed(const std::string& message) {
  // The text is matched against the provider's own constant; a message worded differently would
  // leave the label as it is.
  if (message == CustomNet::NetServicesProvider::kNameTooShortMessage)
    ShowLabel(View().WrongNameLabel, RoomsMenuTexts::NameTooShort(NetExtensions::MIN_ROOM_NAME_LENGTH));
}

void RoomCreationState::SetButtonsInteractable(bool interactable) {
  if (View().CreateButton) View().CreateButton->SetInteractable(interactable);
  if (View().CancelButton) View().CancelButton->SetInteractable(interactable);
}

}  // namespace Game::Scripts::Menu::RoomsSelection::StateMachine::States
