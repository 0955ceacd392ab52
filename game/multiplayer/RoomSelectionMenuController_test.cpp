/*
 * Plays the rooms menu frame by frame, from opening through the lobby and the room list to a join
 * or the way back, and checks both the screen and the client. Waits for the server go through
 * Pump, which is bounded by real time, while fixed spans are stepped in game time with RunFor.
 * Each test calls SetUpMenu first, because the controller and the client are null until then. The
 * last suite replaces the menu's scene and checks that later service messages log no error.
 */
#include "game/multiplayer/RoomSelectionMenuController.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/multiplayer/RoomsMenuFixture.h"

namespace Game::Scripts::Menu::RoomsSelection::Testing {
namespace {

using Engine::Net::NetworkClientState;

class RoomsMenuTransitions : public RoomsMenuFixture {
 protected:
  // The server answers in real time while frames run as fast as they can: game time stands
  // still until the lobby is reached, so the menu's own waits start from there.
  bool OpenUntilTheLobby() {
    // At scale 0 frames still run and the server's answers still arrive, but a slow connection
    // uses up none of the 5.5 s after which the menu gives up.
    Engine::Time::SetTimeScale(0);
    controller->Open();
    const bool reached = Pump([&] { return client->InLobby(); });
    // Pump reports a timeout through its result instead of leaving the function, so the scale goes
    // back to 1 on failure too.
    Engine::Time::SetTimeScale(1);
    return reached;
  }
  float FadeAlpha() const { return controller->View().ConnectionFade->Alpha(); }
  void RunFor(float seconds) { world.runtime().RunFor(seconds); }
};

TEST_F(RoomsMenuTransitions, WithoutALobbyTheMenuClosesAfterOneAndAHalfPlusFourSecondsOfGameTime) {
  SetUpMenu(false);
  controller->Open();
  EXPECT_TRUE(log.Contains("Enter Connection State"));
  EXPECT_EQ(TextAt("RoomsSelectionMenu/ConnectionFade/Message"), "WAIT: CONNECTION...");
  // 0.2 s covers the 0.125 s of kShowFadeSeconds, so the fade has to be full by now.
  RunFor(0.2f);
  EXPECT_FLOAT_EQ(FadeAlpha(), 1.0f);
  EXPECT_TRUE(controller->View().ConnectionFade->BlocksRaycasts());
  // This brings the clock to 0.2 + 5.1 = 5.3 s, just short of 1.5 + 4 = 5.5 s; the next 0.3 s
  // passes the limit at 5.6 s.
  RunFor(5.1f);
  EXPECT_TRUE(controller->IsOpen());
  EXPECT_EQ(returns, 0);
  RunFor(0.3f);
  EXPECT_FALSE(controller->IsOpen());
  EXPECT_EQ(returns, 1);
  EXPECT_FALSE(Shown(kMenu));
  // The fade out lasts 0.175 s (kHideFadeSeconds), so it ends within this span.
  RunFor(0.3f);
  EXPECT_FLOAT_EQ(FadeAlpha(), 0.0f);
  EXPECT_FALSE(controller->View().ConnectionFade->BlocksRaycasts());
}

TEST_F(RoomsMenuTransitions, TheLobbyOpensTheListAndBackDisconnectsBeforeHandingBackTheScreen) {
  SetUpMenu(true);
  names->name = "Zed";
  ASSERT_TRUE(OpenUntilTheLobby());
  EXPECT_FALSE(log.Contains("connect ignored while")) << "the region request left the first connection alone";
  EXPECT_EQ(client->NickName(), "Zed");
  const double lobbyReached = Engine::Time::GameTime();
  ASSERT_TRUE(Pump([&] { return Shown(kList); }));
  // The bound sits 0.05 s below 1.5 to leave slack for whole frames around the two clock readings.
  EXPECT_GE(Engine::Time::GameTime() - lobbyReached, 1.45) << "the list waits out its first 1.5 s";
  EXPECT_TRUE(Shown(kMenu));
  RunFor(0.2f);  // the connection fade takes presses until it has faded out

  Click(kMenu + "/Back");
  EXPECT_TRUE(log.Contains("Enter Disconection State"));
  EXPECT_FALSE(Shown(kList));
  EXPECT_EQ(TextAt("RoomsSelectionMenu/ConnectionFade/Message"), "WAIT: DISCONNECTION...");
  // The order matters: by the time returns reaches 1, the client must already be Disconnected.
  ASSERT_TRUE(Pump([&] { return returns == 1; }));
  EXPECT_EQ(client->State(), NetworkClientState::Disconnected);
  EXPECT_FALSE(Shown(kMenu));

  ASSERT_TRUE(OpenUntilTheLobby());  // the mode choice may open the menu again
  ASSERT_TRUE(Pump([&] { return Shown(kList); }));
}

TEST_F(RoomsMenuTransitions, ALockedRoomAsksForItsPasswordWhichTheServerChecks) {
  SetUpMenu(true);
  Engine::Net::NetworkClient& host = OtherPlayer("Host");
  Engine::Net::RoomOptions options;
  // The host takes one of the two places, which leaves one for the player under test.
  options.MaxPlayers = 2;
  options.CustomRoomProperties = {{"pass", "pw1234"}};
  // Publishing the property to the lobby lets other clients see that the room is locked before
  // they join.
  options.CustomRoomPropertiesForLobby = {"pass"};
  host.CreateRoom("Vault", options);
  ASSERT_TRUE(Pump([&] { return host.InRoom(); }));
  ASSERT_TRUE(OpenUntilTheLobby());
  ASSERT_TRUE(Pump([&] { return Shown(kRows + "/Vault"); }));
  EXPECT_TRUE(Shown(kRows + "/Vault/Lock"));
  RunFor(0.2f);

  Click(kRows + "/Vault/Join");
  ASSERT_TRUE(Shown(kPrompt));
  EXPECT_EQ(client->State(), NetworkClientState::InLobby) << "no join before the password";
  Type(kPrompt + "/Password", "badpass9");
  Click(kPrompt + "/Apply");
  // The refusal comes from the server, so the test waits for the label rather than reading it
  // right after the click.
  ASSERT_TRUE(Pump([&] { return Shown(kPrompt + "/Wrong"); }));
  EXPECT_EQ(TextAt(kPrompt + "/Wrong"), "Wrong password*");
  EXPECT_TRUE(Shown(kPrompt)) << "the window stays for another try";
  EXPECT_TRUE(Interactable(kPrompt + "/Apply"));
  EXPECT_FALSE(client->InRoom());

  Click(kPrompt + "/Close");
  EXPECT_FALSE(Shown(kPrompt));
  Click(kRows + "/Vault/Join");
  EXPECT_EQ(TextAt(kPrompt + "/Password/Text"), "") << "the prompt starts empty";
  EXPECT_FALSE(Shown(kPrompt + "/Wrong"));
  Type(kPrompt + "/Password", "pw1234");
  Click(kPrompt + "/Apply");
  ASSERT_TRUE(Pump([&] { return client->InRoom(); }));
  EXPECT_EQ(client->CurrentRoom()->Name, "Vault");
  // Neither the accepted nor the refused password may appear in the log.
  EXPECT_FALSE(log.Contains("pw1234"));
  EXPECT_FALSE(log.Contains("badpass9"));
}

// The state shown when the menu's scene goes: the list (false) or the form (true).
class RoomsMenuSceneEnd : public RoomsMenuTransitions, public ::testing::WithParamInterface<bool> {};

// Loading another scene ends the menu while one of its states is still entered. The fixture keeps
// the provider alive, so a handler left behind by that state would be called on an object that is
// gone.
TEST_P(RoomsMenuSceneEnd, LeavesNothingWithTheRoomsService) {
  SetUpMenu(false);
  controller->OpenComplete();
  if (GetParam()) controller->EnterRoomCreationState();
  world.WriteData("scenes/Tower.json", R"({"objects": [{"name": "Ground"}]})");
  ASSERT_NE(Engine::SceneManager::LoadSceneNow("Tower"), nullptr);  // a joined room loads the tower
  world.runtime().Step();
  // The service's later refusals (a rejoin in the tower) reach no state of the gone menu.
  provider->OnJoinRoomFailed("Wrong password");
  provider->OnCreateRoomFailed(CustomNet::NetServicesProvider::kNameTooShortMessage);
  // The streamed front() is evaluated only when the expectation fails, so it is not called on an
  // empty list.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

INSTANTIATE_TEST_SUITE_P(ListOrForm, RoomsMenuSceneEnd, ::testing::Bool());

}  // namespace
}  // namespace Game::Scripts::Menu::RoomsSelection::Testing
