/*
 * Starts the shipped game up to its main menu and works the mode selection screen there, through
 * its methods and its real buttons. The fixture gathers the menu's analytics values and the room
 * creation in one list, so a test can compare both what happened and in which order. The tests
 * cover opening and closing, single play up to the loaded game scene, and the trip to the rooms
 * menu and back.
 */
#include "game/menu/GameModeSelectionMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkSession.h"
#include "engine/ui/Button.h"
#include "framework/core/AnalyticsManager.h"
#include "game/menu/MenuManager.h"
#include "game/menu/SelectableGameMode.h"
#include "game/multiplayer/NetServicesProvider.h"
#include "game/multiplayer/RoomsSelectionMenuConstructor.h"
#include "game/shell/ShellTestWorld.h"

namespace Game::Scripts::Menu::GameModeSelection {
namespace {

constexpr const char* kModes = "Canvas/ModeSelection/Panel/Frame";

// The shipped main menu, started as the game starts.
class GameModeSelectionMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client = std::make_unique<Engine::Net::NetworkClient>();
    // The session is given its client before the game starts, so the services find one from their
    // first use.
    Engine::Net::NetworkSession::Current().Use(client.get());
    game.Start();
    ASSERT_TRUE(game.RunUntilScene("MainMenu"));
    game.RunSeconds(0.1f);
    menu = Engine::GameObject::Find("Canvas/ModeSelection")->GetComponent<GameModeSelectionMenu>();
    ASSERT_NE(menu, nullptr);
    provider = game.Resolve<CustomNet::NetServicesProvider>();
    ORBEX::AnalyticsManager::OnLogEvent().Add(
        [this](const std::string& name, const ORBEX::AnalyticsManager::Fields& fields) {
          // Other events are dropped, so the list holds just the choices made in the menu.
          if (name != "MainMenu_UI") return;
          for (const auto& [field, value] : fields)
            if (const auto* text = std::get_if<std::string>(&value)) happened.push_back(*text);
        });
    provider->AddOnSuccessfulCreateRoom([this] { happened.push_back("room"); });
  }
  // The session holds a raw pointer, which is cleared before the client is destroyed with the
  // fixture.
  void TearDown() override { Engine::Net::NetworkSession::Current().Use(nullptr); }
  static Engine::UI::Button* Button(const std::string& path) {
    Engine::GameObject* object = Engine::GameObject::Find(path);
    return object ? object->GetComponent<Engine::UI::Button>() : nullptr;
  }
  static bool Interactable(const std::string& path) {
    Engine::UI::Button* button = Button(path);
    return button && button->Interactable();
  }
  static bool Shown(const std::string& path) {
    Engine::GameObject* object = Engine::GameObject::Find(path);
    // A hidden object may not be found at all, so a failed search counts as not shown.
    return object && object->ActiveInHierarchy();
  }

  std::unique_ptr<Engine::Net::NetworkClient> client;  // the run's, as the game makes it; outlives the game
  Game::Testing::ShellTestWorld game;
  GameModeSelectionMenu* menu = nullptr;
  std::shared_ptr<CustomNet::NetServicesProvider> provider;
  std::vector<std::string> happened;  // the menu's analytics values and "room" when a room is made
};

TEST_F(GameModeSelectionMenuTest, TheEntriesTakeClicksOnlyWhileTheMenuIsOpenAndEachOpeningEnablesThem) {
  EXPECT_FALSE(Shown(kModes));
  EXPECT_TRUE(Shown("Canvas/MainMenu/Holder"));
  menu->OpenMenu();  // the entries are found while shown (Find passes over hidden objects)
  std::vector<Engine::UI::Button*> entries;
  for (const char* entry : {"/Content/Single", "/Content/Multi", "/Back"}) {
    entries.push_back(Button(std::string(kModes) + entry));
    ASSERT_NE(entries.back(), nullptr) << entry;
  }
  // Closes the menu again so that each round below starts from the hidden state.
  menu->Back();
  // The second round shows that closing the menu does not leave the entries disabled for good.
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(Shown("Canvas/MainMenu/Holder")) << "round " << round;
    EXPECT_FALSE(Shown(kModes)) << "round " << round;
    // The pointers collected above are used because a search by path would miss the hidden
    // buttons.
    for (Engine::UI::Button* entry : entries) EXPECT_FALSE(entry->Interactable()) << "hidden, round " << round;
    menu->OpenMenu();
    EXPECT_FALSE(Shown("Canvas/MainMenu/Holder")) << "round " << round;
    for (Engine::UI::Button* entry : entries) EXPECT_TRUE(entry->Interactable()) << "open, round " << round;
    menu->Back();
  }
}

TEST_F(GameModeSelectionMenuTest, SinglePlayLogsItsChoiceAndMakesTheOfflineRoomWithoutAServer) {
  // Goes in through the main menu's play button, which is why "PlayButton" comes first in the
  // expected list.
  Engine::GameObject::Find("Canvas/MainMenu")->GetComponent<MenuManager>()->PlayButtonClickHandle();
  Button(std::string(kModes) + "/Content/Single")->OnClick().Invoke();
  EXPECT_FALSE(Shown(kModes));
  ASSERT_TRUE(game.RunUntilScene("GameSceneRozudKrelo"));
  // The order matters: the choice is logged before the room is requested.
  EXPECT_EQ(happened, (std::vector<std::string>{"PlayButton", "Singleplayer", "room"}));
  EXPECT_FALSE(game.log.Contains("TRY CONNECT")) << "single play needs no server";
}

TEST_F(GameModeSelectionMenuTest, MultiplayerLogsItsChoiceOpensTheRoomsMenuAndTheMenuComesBackWhenThePlayerLeavesIt) {
  auto* rooms =
      Engine::GameObject::Find("RoomsSelectionMenu")->GetComponent<RoomsSelection::RoomsSelectionMenuConstructor>();
  ASSERT_NE(rooms, nullptr);
  ASSERT_NE(rooms->Controller(), nullptr);
  menu->OpenMenu();
  // Looked up while the menu is open and kept, since the click hides the button.
  Engine::UI::Button* multiplayer = Button(std::string(kModes) + "/Content/Multi");
  multiplayer->OnClick().Invoke();
  EXPECT_TRUE(rooms->Controller()->IsOpen());
  EXPECT_FALSE(Shown(kModes));
  // Opening the menu directly logs nothing, and choosing multiplayer makes no room by itself.
  EXPECT_EQ(happened, std::vector<std::string>{"Multiplayer"});
  // Raising the event stands in for the player leaving; OpenMenu, subscribed to it, must bring the
  // panel back.
  rooms->Controller()->OnReturnToGameModeSelection().Invoke();
  EXPECT_TRUE(Shown(kModes));
  // The click had disabled this button, so the return must enable it again as well as show it.
  EXPECT_TRUE(multiplayer->Interactable());
}

}  // namespace
}  // namespace Game::Scripts::Menu::GameModeSelection
