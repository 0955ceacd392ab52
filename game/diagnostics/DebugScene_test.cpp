// The shipped debug scene: its groups and buttons are labelled from their names, a group's
// header opens and shuts its buttons and moves the groups below, the rebuilder knows the
// groups hidden in shut ones, and a button switches to its scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIAutomation.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/core/SceneTransitionFixture.h"
#include "game/diagnostics/DebugDropDownGroup.h"
#include "game/diagnostics/DebugLabels.h"
#include "game/diagnostics/DebugSceneButton.h"
#include "game/diagnostics/DevSceneLayourRebuilder.h"

namespace DevTools::DebugScene {
namespace {

using Engine::GameObject;
// Path of the column that holds the groups in DebugScene.json; renaming an object on it breaks the
// lookups below.
constexpr const char* kColumn = "DebugCanvas/Scroll/Column";

TEST(DebugLabels, ABlankGoesBeforeEachCapitalThatFollowsALowerCaseLetter) {
  // clang-format off
  const struct { const char* identifier; const char* label; } rows[] = {
      {"GameSceneRozudKrelo", "Game Scene Rozud Krelo"},
      {"MainMenu",            "Main Menu"},
      {"Common",              "Common"},
      {"UITest",              "UITest"},
      {"testLevels2D",        "test Levels2D"},
      {"",                    ""},
  };
  // clang-format on
  for (const auto& row : rows) EXPECT_EQ(SplitWords(row.identifier), row.label) << row.identifier;
}

// Loads the real debug scene into a test world and offers helpers that work by object path, as the
// tests know the scene only by its names.
class DebugSceneTest : public ORBEX::Testing::SceneTransitionFixture {
 protected:
  void SetUp() override {
    SceneTransitionFixture::SetUp();
    namespace fs = std::filesystem;
    fs::copy_file(fs::path(TC_SOURCE_DIR) / "data" / "scenes" / "DebugScene.json",
                  world.DataDir() / "scenes" / "DebugScene.json");
    world.WriteData("scenes/GameSceneRozudKrelo.json", R"({"objects": [{"name": "Tower"}]})");
    ASSERT_NE(Engine::SceneManager::LoadSceneNow("DebugScene"), nullptr);
    // Gives the scene a few frames to wake and lay itself out before a test reads labels or
    // positions.
    world.runtime().RunFrames(3);
  }
  // A missing object or text yields a string with its path, so a failed comparison names what was
  // not found instead of stopping on a null pointer.
  std::string Label(const std::string& path) const {
    GameObject* object = GameObject::Find(path);
    auto* text = object ? object->GetComponent<Engine::UI::Text>() : nullptr;
    return text ? text->GetText() : "<missing " + path + ">";
  }
  // The top edge in its parent, whatever the pivot.
  float Top(const std::string& path) const {
    auto* rect = Engine::UI::RectTransform::Of(GameObject::Find(path));
    // The anchored position is where the pivot sits and YMax is the distance from there to the top
    // edge, so their sum does not depend on the pivot.
    return rect ? rect->AnchoredPosition().y + rect->GetRect().YMax() : 1e9f;
  }
  // Feeds a click through the UI input path, steps at most 10 frames until the input is used up,
  // then runs two more so that the layout can follow. A failed ASSERT_TRUE leaves only this
  // helper, and the calling test goes on.
  void Click(const std::string& path) {
    ASSERT_TRUE(Engine::UI::UIAutomation::Click(path)) << path;
    for (int i = 0; i < 10 && Engine::UI::UIAutomation::HasPendingInput(); ++i) world.runtime().Step();
    world.runtime().RunFrames(2);
  }
};

TEST_F(DebugSceneTest, GroupsAndButtonsShowTheirNamesWithTheWordsSplit) {
  const std::string levels = std::string(kColumn) + "/Levels";
  EXPECT_EQ(Label(std::string(kColumn) + "/Menus/Header/Label"), "Menus");
  EXPECT_EQ(Label(std::string(kColumn) + "/Menus/Content/MainMenu/Label"), "Main Menu");
  EXPECT_EQ(Label(levels + "/Content/GameSceneRozudKrelo/Label"), "Game Scene Rozud Krelo");
  EXPECT_EQ(Label(levels + "/Content/TestLevels/Header/Label"), "Test Levels");
  // Find is relied on to skip inactive objects, so a null result means the content is shut. The
  // header test reads its results the same way.
  EXPECT_EQ(GameObject::Find(levels + "/Content/TestLevels/Content"), nullptr) << "the nested group starts shut";

  auto* rebuilder = GameObject::Find("DebugCanvas")->GetComponent<DevSceneLayourRebuilder>();
  ASSERT_NE(rebuilder, nullptr);
  // The three are Menus, Levels and TestLevels, which is nested in the content of Levels.
  EXPECT_EQ(rebuilder->Groups().size(), 3u) << "every group of the scene";
}

TEST(DevSceneLayourRebuilder, AGroupUnderAShutParentIsCollectedToo) {
  Engine::Testing::TestWorld world;
  GameObject* shut = GameObject::Create("Shut");
  shut->AddComponent<Engine::UI::RectTransform>();
  GameObject* inner = GameObject::Create("Inner");
  inner->GetTransform()->SetParent(shut->GetTransform(), false);
  auto* group = inner->AddComponent<DebugDropDownGroup>();
  // The parent is shut before the rebuilder exists, so the group can be collected only by a search
  // that includes inactive objects.
  shut->SetActive(false);
  GameObject::Create("Layout")->AddComponent<DevSceneLayourRebuilder>();
  world.runtime().RunFrames(2);
  auto* rebuilder = GameObject::Find("Layout")->GetComponent<DevSceneLayourRebuilder>();
  ASSERT_EQ(rebuilder->Groups().size(), 1u);
  EXPECT_EQ(rebuilder->Groups()[0].Get(), group);
}

// Shuts Menus, opens the nested group, then opens Menus again, comparing positions with the one
// taken at the start.
TEST_F(DebugSceneTest, AHeaderOpensAndShutsItsGroupAndTheGroupsBelowFollow) {
  const std::string menus = std::string(kColumn) + "/Menus";
  const std::string levels = std::string(kColumn) + "/Levels";
  const float levelsOpen = Top(levels);
  Click(menus + "/Header");
  EXPECT_EQ(GameObject::Find(menus + "/Content"), nullptr);
  // Y grows upwards, so a larger top edge means the group has moved up.
  EXPECT_GT(Top(levels), levelsOpen + 40) << "Levels moved up where the menu buttons were";

  // The nested group: its parent grows at once, the column once it has settled.
  Click(levels + "/Content/TestLevels/Header");
  EXPECT_NE(GameObject::Find(levels + "/Content/TestLevels/Content/GameScene"), nullptr);
  // Waits a little past the settle time, because the column is laid out again only after it.
  world.runtime().RunFor(DevSceneLayourRebuilder::kSettleSeconds + 0.1f);
  auto* levelsRect = Engine::UI::RectTransform::Of(GameObject::Find(levels));
  auto* nestedRect = Engine::UI::RectTransform::Of(GameObject::Find(levels + "/Content/TestLevels"));
  // Levels must be more than one and a half times as tall as the nested group: for a nested height
  // of 100, above 150.
  EXPECT_GT(levelsRect->GetRect().height, 3 * nestedRect->GetRect().height / 2) << "the parent holds the opened group";

  Click(menus + "/Header");
  EXPECT_NE(GameObject::Find(menus + "/Content/MainMenu"), nullptr);
  // The nested group is still open here, but it lies inside Levels and pushes only downwards, so
  // the top edge returns to its first value.
  EXPECT_FLOAT_EQ(Top(levels), levelsOpen);
}

TEST_F(DebugSceneTest, AButtonSwitchesToItsSceneThroughTheGamesFacade) {
  Click(std::string(kColumn) + "/Levels/Content/GameSceneRozudKrelo");
  // The load may take several frames, so the world runs until the loader reports that it has
  // finished, up to the given limit.
  ASSERT_TRUE(world.runtime().RunUntil([] { return !ORBEX::SceneManagement::SceneLoaderBase::IsLoadingLevel(); }, 5));
  EXPECT_EQ(ORBEX::SceneManagement::SceneLoaderBase::GetCurrentSceneName(), "GameSceneRozudKrelo");
  // Tower exists only in the file written by SetUp, so finding it proves that the scene's content
  // was loaded, not just its name recorded.
  EXPECT_NE(GameObject::Find("Tower"), nullptr);
}

}  // namespace
}  // namespace DevTools::DebugScene
