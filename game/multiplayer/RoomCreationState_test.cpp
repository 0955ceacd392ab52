/*
 * Drives the room creation form through the menu fixture, mostly with clicks and typed text, then
 * reads back what is shown, enabled and kept in the model. Set-up lists one room and opens the
 * form, so a test begins with the form on screen and one name already in use. The third test skips
 * the fields, writes the model and calls the form's check itself. The last one follows a create
 * request as far as the log.
 */
#include "game/multiplayer/RoomCreationState.h"

#include <gtest/gtest.h>

#include "game/multiplayer/RoomSelectionMenuModel.h"
#include "game/multiplayer/RoomsMenuFixture.h"
#include "game/multiplayer/RoomsMenuStateMachine.h"

namespace Game::Scripts::Menu::RoomsSelection::Testing {
namespace {

class RoomCreationStateTest : public RoomsMenuFixture {
 protected:
  void SetUp() override {
    SetUpMenu(false);
    // This listed name is what makes a typed "Taken" a duplicate in the tests below, since the
    // field already begins with "Room:".
    Push({Engine::Net::RoomInfo{"Room:Taken", 1, 2, true, {}}});
    // Goes straight to the rooms list, without the connection state that Open would enter first.
    controller->OpenComplete();
    Click(kList + "/CreateRoom");
  }

  // The label's text when shown, "" when hidden.
  std::string Label(const std::string& name) const {
    // A hidden label and a shown but empty one both read as "", so expecting "" means no message
    // is visible, not that the label object is inactive.
    return Shown(kForm + "/" + name) ? TextAt(kForm + "/" + name) : "";
  }
};

TEST_F(RoomCreationStateTest, TheFormOpensWithItsDefaultsAndCannotCreateBeforeANameIsTyped) {
  EXPECT_TRUE(Shown(kForm));
  EXPECT_FALSE(Shown(kList));
  EXPECT_EQ(TextAt(kForm + "/RoomName"), "Room:");
  EXPECT_FALSE(Shown(kForm + "/Password"));
  EXPECT_EQ(controller->Model().MaxPlayersNumber, 2);
  EXPECT_EQ(controller->Model().CreatedRoomName, "");
  EXPECT_FALSE(Interactable(kForm + "/Create"));
  EXPECT_EQ(Label("WrongName"), "Field must be filled*");
  EXPECT_TRUE(Interactable(kForm + "/Cancel"));
}

TEST_F(RoomCreationStateTest, EachCheckWritesItsMessageAndTheCreateButtonFollowsBoth) {
  struct Case {
    const char* name;  // typed after the field's "Room:"; nullptr: the field is selected, not typed in
    bool isPrivate;
    const char* password;
    bool canCreate;
    const char* nameMessage;
    const char* passwordMessage;
  };
  // clang-format off
  const std::vector<Case> cases{
      {"Vault",  false, "",      true,  "",                                          ""},
      {"Taken",  false, "",      false, "Room with this name already exists*",       ""},
      {"Vault",  true,  "",      false, "",                                          "Field must be filled*"},
      {"Vault",  true,  "abc",   false, "",                                          "Password must be at least 4 characters*"},
      {"Vault",  true,  "abcd",  true,  "",                                          ""},
      {"Taken",  true,  "abcd",  false, "Room with this name already exists*",       ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Leaving for the list and coming back runs Exit and Enter between cases. The private cases
    // depend on it: each clicks the toggle once, so a toggle still on from the case before would
    // be switched off instead.
    controller->EnterRoomsListState();
    controller->EnterRoomCreationState();
    Type(kForm + "/RoomName", c.name);
    if (c.isPrivate) Click(kForm + "/Private");
    // An empty password is never typed, so the third case checks the message that turning the
    // toggle on brings by itself.
    if (*c.password) Type(kForm + "/Password", c.password);
    const std::string which = std::string(c.name) + (c.isPrivate ? " private " : " open ") + c.password;
    EXPECT_EQ(Interactable(kForm + "/Create"), c.canCreate) << which;
    EXPECT_EQ(Label("WrongName"), c.nameMessage) << which;
    EXPECT_EQ(Label("WrongPassword"), c.passwordMessage) << which;
  }
}

// The limit counts characters, not bytes: "яё" is two characters but four bytes in UTF-8, so a
// byte count would let it pass a limit of three.
TEST_F(RoomCreationStateTest, NamesShorterThanThreeCharactersAreRefusedWithTheLimitInTheMessage) {
  RoomSelectionMenuModel& model = controller->Model();
  auto* form = controller->StateMachine().GetState<StateMachine::States::RoomCreationState>();
  struct Case {
    const char* name;
    const char* message;
  };
  // clang-format off
  const std::vector<Case> cases{
      {"",    "Field must be filled*"},
      {"ab",  "Room name must be at least 3 characters*"},
      {"яё",  "Room name must be at least 3 characters*"},
      {"abc", ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    model.CreatedRoomName = c.name;
    // An empty message stands for an accepted name. The room is not private here, so the name
    // alone decides the result.
    EXPECT_EQ(form->UpdateCreateButton(), std::string(c.message).empty()) << c.name;
    EXPECT_EQ(Label("WrongName"), c.message) << c.name;
  }
}

TEST_F(RoomCreationStateTest, ThePickerSetsThePlayerLimitAndTheFormStartsAtTwoAgain) {
  Click(kForm + "/Players/Previous");  // wraps to the last limit
  EXPECT_EQ(controller->Model().MaxPlayersNumber, 8);
  EXPECT_EQ(TextAt(kForm + "/Players/Value"), "8");
  // From 8 the first Next wraps round to 2 and the second gives 3.
  Click(kForm + "/Players/Next");
  Click(kForm + "/Players/Next");
  EXPECT_EQ(controller->Model().MaxPlayersNumber, 3);
  Click(kForm + "/Cancel");
  EXPECT_TRUE(Shown(kList));
  Click(kList + "/CreateRoom");
  EXPECT_EQ(controller->Model().MaxPlayersNumber, 2);
  EXPECT_EQ(TextAt(kForm + "/Players/Value"), "2");
}

TEST_F(RoomCreationStateTest, CreatingLocksTheFormUntilItIsOpenedAgainButBackStillLeads) {
  Type(kForm + "/RoomName", "Vault");
  Click(kForm + "/Create");
  // The client is disconnected, so it ignores the request and no answer comes to unlock the form;
  // the log line is the proof that the click got that far.
  EXPECT_TRUE(log.Contains("net: create room ignored while Disconnected")) << "the create reached the client";
  EXPECT_FALSE(Interactable(kForm + "/Create"));
  EXPECT_FALSE(Interactable(kForm + "/Cancel"));
  Click(kMenu + "/Back");
  EXPECT_TRUE(Shown(kList));
}

}  // namespace
}  // namespace Game::Scripts::Menu::RoomsSelection::Testing
