/*
 * Drives a CustomConsole through the engine log and checks what it stores, what its panel text
 * shows and how its button looks. The fixture builds a canvas, a container and the console for
 * each test. Messages then go in through Engine::Log, not by a direct call to HandleLog, so the
 * console's own subscription is tested too. Results are read back from Logs, PanelText and
 * ButtonText, three views that differ on purpose: the log keeps repeated and trimmed messages that
 * the panel text leaves out.
 */
#include "game/diagnostics/CustomConsole.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/CanvasConstructor.h"

namespace Dravik::Debuging {
namespace {

using Engine::LogType;

// A console on its own object with its panel under a code-built canvas, collecting from the
// engine log as it does in a test build.
class CustomConsoleTest : public ::testing::Test {
 protected:
  // The body runs after the members are built, so the world already exists when the first object
  // is created.
  CustomConsoleTest() {
    Engine::UI::RectTransform* canvas =
        ORBEX::CanvasConstructor::CreateCanvas("ConsoleCanvas", Engine::UI::RenderMode::ScreenSpaceOverlay, 100);
    Engine::UI::RectTransform* holder = nullptr;
    ORBEX::CanvasConstructor::AddObject("Container", canvas->GetTransform(), holder);
    object = Engine::GameObject::Create("Console");
    // The object stays inactive while the component is added and given its container, so the
    // console has a place for its panel before it first becomes active.
    object->SetActive(false);
    console = object->AddComponent<CustomConsole>();
    console->SetCanvasContainer(holder->GetGameObject());
    object->SetActive(true);
  }
  // Restarts the search one character after each hit, so overlapping matches count too: "aa" is
  // found twice in "aaa".
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }

  // Declared first, so it is built before the other members and destroyed after them.
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  Engine::GameObject* object = nullptr;
  CustomConsole* console = nullptr;
};

// Sends the same text once as each type. For the two types outside the filter the heading is only
// the bare tag, so the search fails if any part of such an entry reaches the panel.
TEST_F(CustomConsoleTest, OnlyTheFilteredTypesAreCollectedWithTheirHeadings) {
  // clang-format off
  const struct Row { LogType type; bool shown; const char* heading; } rows[] = {
      {LogType::Warning,   true,  "<color=yellow>【WARNING】: \nslow frame</color>\n"},
      {LogType::Exception, true,  "<color=red>【EXCEPTION】: \nslow frame</color>\n"},
      {LogType::Log,       true,  "【LOG】: \nslow frame\n"},
      {LogType::Error,     false, "【ERROR】"},
      {LogType::Assert,    false, "【ASSERT】"},
  };
  // clang-format on
  for (const Row& row : rows) {
    // Each row starts from an empty console, so the expected count is 1 or 0 and an entry of the
    // row before cannot satisfy the search.
    console->ClearLog();
    Engine::Log::Write(row.type, "slow frame", "at Frame()");
    EXPECT_EQ(console->Logs().size(), row.shown ? 1u : 0u) << row.heading;
    EXPECT_EQ(console->PanelText().find(row.heading) != std::string::npos, row.shown) << row.heading;
    EXPECT_EQ(console->ButtonText(), row.shown ? "Console 1" : "Console 0");
  }
}

// Follows one run of equal messages through both settings. The three warnings are stored but shown
// once; with collapse off, the next message brings all three back, which works only because the
// stored log keeps repeats.
TEST_F(CustomConsoleTest, CollapseShowsARunOfEqualMessagesOnceAndTakesEffectWithTheNextMessage) {
  EXPECT_TRUE(console->Collapse()) << "collapse is on from creation";
  for (int i = 0; i < 3; ++i) Engine::Log::Warning("pool empty");
  EXPECT_EQ(Count(console->PanelText(), "pool empty"), 1);
  // The button counts received messages, not the lines shown.
  EXPECT_EQ(console->ButtonText(), "Console 3");

  console->SetCollapse(false);
  EXPECT_EQ(Count(console->PanelText(), "pool empty"), 1) << "the panel changes with the next message";
  Engine::Log::Info("loaded");
  EXPECT_EQ(Count(console->PanelText(), "pool empty"), 3);
  console->SetCollapse(true);
  Engine::Log::Warning("pool empty");
  // With collapse on again the text holds "pool empty", "loaded", "pool empty". The last one is
  // shown because its predecessor differs, which gives 2.
  EXPECT_EQ(Count(console->PanelText(), "pool empty"), 2) << "the run before the other message, and the new one";
}

// Each message alone is over 55 characters, so 300 of them come to more than 16500 and must pass
// the 14000 limit.
TEST_F(CustomConsoleTest, TheTextIsTrimmedByItsOldestPartAndClearEmptiesEverything) {
  for (int i = 0; i < 300; ++i) Engine::Log::Info("message number " + std::to_string(i) + std::string(40, '.'));
  EXPECT_LE(console->PanelText().size(), CustomConsole::kMaxTextLength);
  // A trim starts only above 14000 and removes 5000, so the text should stay above 9000
  // afterwards. A result below that would mean too much was cut.
  EXPECT_GT(console->PanelText().size(), CustomConsole::kMaxTextLength - CustomConsole::kTrimLength);
  EXPECT_NE(console->PanelText().find("message number 299"), std::string::npos);
  EXPECT_EQ(console->PanelText().find("message number 0."), std::string::npos);
  EXPECT_EQ(console->Logs().size(), 300u) << "every message is kept";
  console->ClearLog();
  EXPECT_TRUE(console->PanelText().empty());
  EXPECT_EQ(console->ButtonText(), "Console 0");
}

// The first warning is sent while the object is off and must not turn up later, so the single
// entry left has to be the second one.
TEST_F(CustomConsoleTest, NothingIsCollectedWhileTheConsoleIsInactive) {
  object->SetActive(false);
  Engine::Log::Warning("while hidden");
  object->SetActive(true);
  Engine::Log::Warning("while shown");
  ASSERT_EQ(console->Logs().size(), 1u);
  EXPECT_EQ(console->Logs()[0].Message, "while shown");
}

// At 1920 by 1080 the width is a tenth of the screen, 192, and the height 6 percent, 64.8. At 480
// by 320 the same shares give 48 and 19.2, so the minimum of 150 by 40 takes over, while x and y
// still scale.
TEST_F(CustomConsoleTest, TheButtonIsSizedFromTheScreenWithAFloor) {
  // clang-format off
  const struct Row { int width, height; Engine::Rect rect; int fontSize; } rows[] = {
      {1920, 1080, {768, 10.8f, 192, 64.8f}, 39},
      {480,  320,  {192, 3.2f,  150, 40},    11},
  };
  // clang-format on
  for (const Row& row : rows) {
    Engine::Screen::SetSize(row.width, row.height);
    const Engine::Rect rect = CustomConsole::GetButtonRect();
    EXPECT_FLOAT_EQ(rect.x, row.rect.x) << row.width;
    EXPECT_FLOAT_EQ(rect.y, row.rect.y) << row.width;
    EXPECT_FLOAT_EQ(rect.width, row.rect.width) << row.width;
    EXPECT_FLOAT_EQ(rect.height, row.rect.height) << row.width;
    EXPECT_EQ(CustomConsole::ButtonFontSize(), row.fontSize) << row.width;
  }
}

TEST_F(CustomConsoleTest, ThePanelIsBuiltUnderItsContainerAndShownByShow) {
  Engine::Runtime& runtime = world.runtime();
  // The true argument asks for inactive objects as well; without it the search could miss the
  // panel, which is still hidden at this point.
  auto* panel = runtime.FindObjectOfType<Engine::UI::Text>(true);
  ASSERT_NE(panel, nullptr);
  bool foundClear = false, foundCollapse = false;
  for (Engine::GameObject* go : runtime.AllGameObjects(true)) {
    foundClear |= go->Name() == "ClearButton";
    foundCollapse |= go->Name() == "CollapseTogle";
  }
  EXPECT_TRUE(foundClear);
  EXPECT_TRUE(foundCollapse);
  Engine::GameObject* container = nullptr;
  for (Engine::GameObject* go : runtime.AllGameObjects(true))
    if (go->Name() == "Container") container = go;
  ASSERT_NE(container, nullptr);
  EXPECT_FALSE(container->ActiveSelf()) << "hidden until Show";
  console->SetShow(true);
  EXPECT_TRUE(container->ActiveSelf());
}

}  // namespace
}  // namespace Dravik::Debuging
