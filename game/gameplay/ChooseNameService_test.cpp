#include "game/gameplay/ChooseNameService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIAutomation.h"
#include "game/shell/ChooseNamePanel.h"
#include "game/shell/IPlayerProgressService.h"
#include "game/shell/ShellTestWorld.h"
#include "game/shell/UiFactoryFixture.h"

namespace Game::Scripts::Infrastructure {
namespace {

using Engine::UI::UIAutomation;

// Button presses as the input service raises them.
class Presses final : public IInputService {
 public:
  void Press(const std::string& id) { _pressed.Invoke(id); }
  void AddOnButtonPressed(ButtonHandler handler) override { _pressed.Add(std::move(handler)); }
  void RemoveOnButtonPressed(const ButtonHandler& handler) override { _pressed.Remove(handler); }
  Engine::Vector2 GetAxis(const std::string&) override { return {}; }
  bool GetButton(const std::string&) override { return false; }
  bool GetButtonDown(const std::string&) override { return false; }
  std::size_t Listeners() const { return _pressed.Count(); }

 private:
  Engine::Event<const std::string&> _pressed;
};

// The name service over the shipped name window (no store: these cases are about the window).
class NameWindowFixture : public WindowTests::UiFactoryFixture {
 public:
  std::shared_ptr<Presses> input = std::make_shared<Presses>();
  std::unique_ptr<ChooseNameService> names;

  void SetUp() override {
    UiFactoryFixture::SetUp();
    // The fixture owns the factory; the service only borrows it.
    std::shared_ptr<Factories::IUiFactory> borrowed(factory.get(), [](Factories::IUiFactory*) {});
    names = std::make_unique<ChooseNameService>(nullptr, nullptr, input, borrowed);
    names->Initialize();
  }
  void Press() {
    input->Press(ChooseNameService::kToggleButton);
    Settle();
  }
  std::size_t Windows() { return world.runtime().FindObjectsOfType<UI::ChooseNamePanel>(true).size(); }
  bool Shown() {
    UI::ChooseNamePanel* panel = names->Window().Panel();
    return panel && panel->GetGameObject()->ActiveInHierarchy();
  }
};

TEST_F(NameWindowFixture, TheButtonOpensTheWindowAndAgainClosesIt) {
  input->Press("jump");
  Settle();
  EXPECT_EQ(Windows(), 0u) << "other buttons are not the name's";

  Press();
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(names->Window().IsActive());
  Press();
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(names->Window().IsActive());
  Press();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Windows(), 1u) << "the window is made once and kept";
}

TEST_F(NameWindowFixture, TwoPressesWhileTheWindowIsMadeMakeOneShownWindow) {
  input->Press(ChooseNameService::kToggleButton);
  input->Press(ChooseNameService::kToggleButton);  // the first is still making the window
  Settle();
  EXPECT_EQ(Windows(), 1u);
  EXPECT_TRUE(Shown());
}

TEST_F(NameWindowFixture, AWindowGoneWithItsSceneIsMadeAgainAtTheNextPress) {
  Press();
  ASSERT_TRUE(Shown());
  ASSERT_NE(Engine::SceneManager::LoadSceneNow("Menu"), nullptr);
  world.runtime().Step();
  EXPECT_EQ(names->Window().Panel(), nullptr);
  Press();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Windows(), 1u);
}

TEST_F(NameWindowFixture, TheServiceStopsListeningWhenItGoes) {
  EXPECT_EQ(input->Listeners(), 1u);
  names.reset();
  EXPECT_EQ(input->Listeners(), 0u);
}

// The whole game: a nameless player types a name into the window; it is stored in the saved
// progress and announced once per entry, also from a window opened a second time.
TEST(ChooseNameService, ANameTypedIntoTheWindowIsSavedAndAnnouncedOncePerEntry) {
  Game::Testing::ShellTestWorld game;
  game.Start();
  ASSERT_TRUE(game.RunUntilScene("MainMenu"));
  auto names = game.Resolve<ChooseNameService>();
  std::vector<std::string> chosen;
  names->AddOnNameChoose(
      Engine::Delegate<void(const std::string&)>([&chosen](const std::string& name) { chosen.push_back(name); }));
  auto enter = [&](const std::string& name) {
    ASSERT_TRUE(UIAutomation::Type("[UI]/ChooseNamePanel(Clone)/Frame/Content/Name", name));
    game.RunSeconds(0.5f);
    ASSERT_TRUE(UIAutomation::Click("[UI]/ChooseNamePanel(Clone)/Frame/Content/Ok"));
    game.RunSeconds(1);
  };
  auto shown = [] {
    Engine::GameObject* window = Engine::GameObject::Find("[UI]/ChooseNamePanel(Clone)");
    return window && window->ActiveInHierarchy();
  };

  ASSERT_EQ(names->GetName(), "");
  names->ShowNamePanel();
  game.RunSeconds(1);
  ASSERT_TRUE(shown());
  enter("Ann");
  EXPECT_FALSE(shown()) << "the entry closes the window";
  EXPECT_EQ(game.Resolve<IPlayerProgressService>()->Progress()->GameData->PlayerName, "Ann");
  EXPECT_NE(Engine::PlayerPrefs::GetString("Progress").find(R"("PlayerName":"Ann")"), std::string::npos)
      << "the entry saves the progress";
  EXPECT_EQ(chosen, std::vector<std::string>{"Ann"});

  names->ShowNamePanel();
  game.RunSeconds(1);
  EXPECT_FALSE(shown()) << "a player with a name is not asked again";

  names->HandleButtonPressed(ChooseNameService::kToggleButton);
  game.RunSeconds(1);
  ASSERT_TRUE(shown());
  names->Window().Panel()->InputField()->SetText("");  // the window keeps the last entry
  enter("Bob");
  EXPECT_FALSE(shown());
  EXPECT_EQ(names->GetName(), "Bob");
  EXPECT_EQ(chosen, (std::vector<std::string>{"Ann", "Bob"}));
}

// The name becomes every other player's label and the network nickname: a blank entry (a
// submit sends the field's text unchecked) is refused and the player is asked again; markup and
// surrounding blanks never reach the stored name.
TEST(ChooseNameService, ABlankEntryIsRefusedAndAMarkedUpOneIsStoredClean) {
  Game::Testing::ShellTestWorld game;
  game.Start();
  ASSERT_TRUE(game.RunUntilScene("MainMenu"));
  auto names = game.Resolve<ChooseNameService>();
  std::vector<std::string> chosen;
  names->AddOnNameChoose(
      Engine::Delegate<void(const std::string&)>([&chosen](const std::string& name) { chosen.push_back(name); }));
  names->ShowNamePanel();
  game.RunSeconds(1);
  UI::ChooseNamePanel* panel = names->Window().Panel();
  ASSERT_NE(panel, nullptr);

  for (const char* blank : {"", "   ", " <b></b> "}) {
    panel->OnSubmit(blank);
    game.RunSeconds(1);
    EXPECT_EQ(names->GetName(), "") << '"' << blank << '"';
    EXPECT_TRUE(panel->GetGameObject()->ActiveInHierarchy()) << "the window stays open for a real name";
  }
  EXPECT_TRUE(chosen.empty());

  panel->OnSubmit("  <color=red>Ann</color>  ");
  game.RunSeconds(1);
  EXPECT_EQ(names->GetName(), "Ann");
  EXPECT_EQ(chosen, std::vector<std::string>{"Ann"});
  EXPECT_NE(Engine::PlayerPrefs::GetString("Progress").find(R"("PlayerName":"Ann")"), std::string::npos);
  EXPECT_FALSE(panel->GetGameObject()->ActiveInHierarchy());
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure
