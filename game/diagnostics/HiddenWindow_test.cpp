/*
 * Drives the hidden menu end to end in a simulated runtime: taps on a target lead to the access
 * gate, the right code turns the gate into the menu, and the menu's own buttons are clicked by
 * their object paths. MenuWorld sets up the scene, the tap target and the access code, and its
 * helpers run the frames that loading and building need. Two sections registered at program start
 * join the menu's extension lists, so tests compare against the collected counts instead of fixed
 * numbers. The flag explode and the registered sections are shared by the tests here, while each
 * MenuWorld has its own runtime.
 */
#include "game/diagnostics/HiddenWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/HardwareInfo.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "framework/core/HiddenMenuExtension.h"
#include "framework/core/ORBEXSettings.h"
#include "game/diagnostics/AccessGateWindow.h"
#include "game/diagnostics/HiddenInformation.h"

using namespace Game::Scripts::Diagnostics;
using Engine::GameObject;
using Engine::SceneManager;
using Engine::UI::UIAutomation;
using ORBEX::HiddenMenuExtensions;

namespace {

constexpr const char* kFixedRow = "SimpleCanvas/HiddenMenu/RectView/Content/Controls/Fixed";

// Sections of this test file; they throw when a test asks them to.
bool explode = false;
// The lambda runs during static initialisation, so both sections are registered before a test
// builds a menu. They stay registered for the whole program and therefore count in the row and
// height sums of the layout test too.
const bool sections = [] {
  HiddenMenuExtensions::AddUtility("Tests.Sections", "Explode", 50, [](Engine::Transform* row) {
    // The throw comes before AddToggle, so the failing section leaves no control in its row. The
    // test of throwing sections relies on that when it expects exactly one control fewer.
    if (explode) throw std::runtime_error("section broke");
    ORBEX::HiddenMenuControls::AddToggle(row, "Probe", false, {});
  });
  HiddenMenuExtensions::AddGUIBlock("Tests.Sections", "Block", 0, [](Engine::UI::RectTransform*, float height) {
    if (explode) throw std::runtime_error("block broke");
    return height + 100;
  });
  return true;
}();

Engine::RuntimeOptions Options(Engine::RuntimePlatform platform = Engine::RuntimePlatform::Android, int width = 1280,
                               int height = 720) {
  Engine::RuntimeOptions options;
  options.application.platform = platform;
  options.application.screenWidth = width;
  options.application.screenHeight = height;
  return options;
}

// A runtime in the scene "Probe", which holds the tap target.
struct MenuWorld {
  Engine::Testing::TestWorld world;
  HiddenInformation* target = nullptr;

  // The build list and the scene file must be written before LoadSceneNow asks for them, and the
  // target is added to the "Title" object that the scene file creates. The closing Step runs one
  // frame before a test uses the target.
  explicit MenuWorld(Engine::RuntimeOptions options = Options()) : world(options) {
    world.WriteData("build-list.json", R"({"scenes": ["Probe"]})");
    world.WriteData("scenes/Probe.json", R"({"objects": [{"name": "Title"}]})");
    SceneManager::LoadSceneNow("Probe");
    ORBEX::ORBEXSettings::settings().hidden_menu_access_code = "8352";
    target = GameObject::Find("Title")->AddComponent<HiddenInformation>();
    world.runtime().Step();
  }
  void Frames(int n) { world.runtime().RunFrames(n); }
  // The click is delivered as queued input, so up to 10 frames are run until the queue is empty,
  // then one more for the effects. A failed ASSERT leaves just this helper, not the calling test,
  // which goes on.
  void Click(const std::string& path) {
    ASSERT_TRUE(UIAutomation::Click(path)) << path;
    for (int i = 0; i < 10 && UIAutomation::HasPendingInput(); ++i) world.runtime().Step();
    Frames(1);
  }
  void Enter(const std::string& code) {
    AccessGateWindow* gate = AccessGateWindow::Current();
    ASSERT_NE(gate, nullptr);
    gate->passwordInput->SetText(code);
    Click("SimpleCanvas/AccessGate/EnterSlot/Enter");
  }
  // Goes the same way a user does: the gate gets two frames to appear, and the menu gets six after
  // the right code to be built.
  void OpenMenu() {
    HiddenInformation::ShowAccessWindow();
    Frames(2);
    Enter("8352");
    Frames(6);
    ASSERT_NE(HiddenWindow::Current(), nullptr);
    ASSERT_TRUE(HiddenWindow::Current()->IsBuilt());
  }
  std::string ActiveScene() const {
    Engine::Scene* scene = SceneManager::GetActiveScene();
    return scene ? scene->Name() : "";
  }
};

}  // namespace

// Each case lists tap times in seconds from the start, and opensAt is the 1-based number of the
// tap that must open the gate, with 0 for none. In the case of a new run, the tap at 9 s comes too
// late for the one at 0 and starts afresh; the taps from 9 to 9.5 are six, so the seventh of the
// list opens.
TEST(HiddenMenuGesture, MoreThanTheThresholdOfTapsWithinEightSecondsOpenTheGate) {
  using Engine::RuntimePlatform;
  // clang-format off
  const struct { const char* why; RuntimePlatform platform; bool active; std::vector<float> tapsAt; int opensAt; } cases[] = {
      {"six quick taps",               RuntimePlatform::Android, true,  {0, 1, 2, 3, 4, 5},    6},
      {"five taps are not enough",     RuntimePlatform::Android, true,  {0, 1, 2, 3, 4},       0},
      {"the sixth after 8 s",          RuntimePlatform::Android, true,  {0, 1, 2, 3, 4, 8.5f}, 0},
      {"a new run after the window",   RuntimePlatform::Android, true,  {0, 9, 9.1f, 9.2f, 9.3f, 9.4f, 9.5f}, 7},
      {"the editor needs four",        RuntimePlatform::Editor,  true,  {0, 1, 2, 3},          4},
      {"an inactive target",           RuntimePlatform::Android, false, {0, 1, 2, 3, 4, 5, 6}, 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // A new world for each case keeps taps and elapsed time from leaking into the next one.
    MenuWorld menu(Options(c.platform));
    menu.target->active = c.active;
    int opened = 0;
    float clock = 0;
    for (std::size_t i = 0; i < c.tapsAt.size(); ++i) {
      // Tap times are absolute but RunFor takes a duration, so the difference is run: from 9 to
      // 9.1 that is about 0.1 s.
      menu.world.runtime().RunFor(c.tapsAt[i] - clock);
      clock = c.tapsAt[i];
      if (menu.target->Tap()) opened = int(i) + 1;
    }
    EXPECT_EQ(opened, c.opensAt);
    // No frame is run after the last tap, so the active scene must already have changed when Tap
    // returns.
    EXPECT_EQ(menu.ActiveScene(), c.opensAt ? HiddenInformation::kMenuScene : "Probe");
  }
}

// Walks through the gate's states in order: three wrong codes start a 30 s lock, the right code is
// refused during it and accepted after it, and Close then leads back to the first scene.
TEST(HiddenMenuGate, OnlyTheSettingsCodeOpensTheMenuAndWrongTriesAreThrottled) {
  MenuWorld menu;
  HiddenInformation::ShowAccessWindow();
  menu.Frames(2);
  EXPECT_EQ(menu.ActiveScene(), HiddenInformation::kMenuScene);
  EXPECT_EQ(SceneManager::GetSceneByName("Probe"), nullptr) << "the scene left is unloaded";

  for (const char* wrong : {"0000", "1234", "9999"}) menu.Enter(wrong);
  AccessGateWindow* gate = AccessGateWindow::Current();
  ASSERT_NE(gate, nullptr) << "wrong codes leave the gate open";
  EXPECT_EQ(gate->status->GetText(), "Wrong code. Wait 30 s");
  // The refused attempt must show the plain wait text without "Wrong code", since the code itself
  // is right.
  menu.Enter("8352");
  menu.Frames(6);
  EXPECT_EQ(HiddenWindow::Current(), nullptr) << "locked: even the right code waits";
  ASSERT_NE(AccessGateWindow::Current(), nullptr);
  EXPECT_EQ(AccessGateWindow::Current()->status->GetText(), "Wait 30 s");

  // The frames run since the lock began already count towards it, so another 30 s surely passes
  // its end.
  menu.world.runtime().RunFor(30);
  menu.Enter("8352");
  menu.Frames(6);
  EXPECT_EQ(AccessGateWindow::Current(), nullptr) << "the right code removes the gate";
  ASSERT_NE(HiddenWindow::Current(), nullptr);
  EXPECT_TRUE(HiddenWindow::Current()->IsBuilt());
  EXPECT_EQ(HiddenWindow::Current()->backToSceneName, "Probe");

  menu.Click(std::string(kFixedRow) + "/Close");
  menu.Frames(4);
  EXPECT_EQ(menu.ActiveScene(), "Probe") << "close returns to the scene that was left";
}

// The inner block ends the first world before the second is made, so the two runtimes do not
// overlap.
TEST(HiddenMenuGate, CancelReturnsAndAReleaseBuildHasNoCode) {
  {
    MenuWorld menu;
    HiddenInformation::ShowAccessWindow();
    menu.Frames(2);
    menu.Click("SimpleCanvas/AccessGate/CancelSlot/Cancel");
    menu.Frames(2);
    EXPECT_EQ(menu.ActiveScene(), "Probe");
  }
  MenuWorld menu;
  // Must follow the construction of MenuWorld, which sets the code. The same input that opens the
  // menu in other tests must now be refused.
  ORBEX::ORBEXSettings::settings().hidden_menu_access_code.clear();
  HiddenInformation::ShowAccessWindow();
  menu.Frames(2);
  menu.Enter("8352");
  menu.Frames(6);
  EXPECT_EQ(HiddenWindow::Current(), nullptr) << "no code is built in";
  ASSERT_NE(AccessGateWindow::Current(), nullptr);
  EXPECT_EQ(AccessGateWindow::Current()->status->GetText(), "Not available in this build");
}

TEST(HiddenMenuLayout, UtilityControlsFillRowsOfTheScreensOrientation) {
  // clang-format off
  const struct { const char* why; int width, height, rowSize; } cases[] = {
      {"landscape", 1280, 720,  7},
      {"portrait",  720,  1280, 4},
  };
  // clang-format on
  const int utilities = int(HiddenMenuExtensions::Collect(ORBEX::HiddenMenuExtension::Utility).size());
  const int lines = int(HiddenMenuExtensions::Collect(ORBEX::HiddenMenuExtension::GUILine).size());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    MenuWorld menu(Options(Engine::RuntimePlatform::Android, c.width, c.height));
    menu.OpenMenu();
    HiddenWindow* window = HiddenWindow::Current();
    EXPECT_EQ(HiddenWindow::UtilityRowSize(), c.rowSize);
    // Division rounded up. With 9 controls and 7 to a row, (9 + 6) / 7 gives 2 rows, the last
    // holding 9 - 7 = 2; with 4 to a row it is 3 rows, the last holding 1.
    const int rows = (utilities + c.rowSize - 1) / c.rowSize;
    ASSERT_EQ(int(window->UtilityRows().size()), rows);
    for (int r = 0; r < rows; ++r)
      EXPECT_EQ(window->UtilityRows()[r]->GetTransform()->ChildCount(),
                r + 1 < rows ? c.rowSize : utilities - c.rowSize * (rows - 1))
          << "row " << r;
    auto* controls = Engine::UI::RectTransform::Of(
        GameObject::Find("SimpleCanvas/HiddenMenu/RectView/Content/Controls"));
    // Each row is 70 high: one fixed row, the utility rows and the GUI lines. Two utility rows and
    // one line would make 70 * 4 = 280.
    EXPECT_FLOAT_EQ(controls->SizeDelta().y, 70.0f * float(1 + rows + lines));
  }
}

TEST(HiddenMenuLayout, AThrowingSectionIsLoggedOnceAndTheRestIsBuilt) {
  MenuWorld menu;
  Engine::Testing::LogCapture log;
  // The flag is global to this file, so it is set just around the building of the menu; left on,
  // it would break the sections in later tests.
  explode = true;
  menu.OpenMenu();
  explode = false;
  // Counts the log lines that contain the message, so a failure reported twice gives 2 and fails
  // the test.
  auto count = [&](const std::string& message) {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.text.find(message) != std::string::npos;
    return n;
  };
  EXPECT_EQ(count("Hidden menu attach Utility extension failed. Target: Tests.Sections.Explode"), 1);
  EXPECT_EQ(count("Hidden menu attach GUIBlock extension failed. Target: Tests.Sections.Block"), 1);
  HiddenWindow* window = HiddenWindow::Current();
  int controls = 0;
  for (auto* row : window->UtilityRows()) controls += row->GetTransform()->ChildCount();
  EXPECT_EQ(controls, int(HiddenMenuExtensions::Collect(ORBEX::HiddenMenuExtension::Utility).size()) - 1)
      << "every other control is there, with no gap";
  EXPECT_NE(GameObject::Find("SimpleCanvas/HiddenMenu/RectView/Content/AdsPage"), nullptr) << "later blocks still run";
}

// Checks both answers to the confirmation: Keep leaves the stored values, Delete asks the runtime
// to quit and empties the store, even when something writes again before the end.
TEST(HiddenMenuClearData, AsksFirstAndLeavesNothingForServicesToWriteBack) {
  MenuWorld menu;
  Engine::PlayerPrefs::SetString("Progress", R"({"coins": 120})");
  Engine::PlayerPrefs::SetInt("Coins", 120);
  ASSERT_TRUE(Engine::PlayerPrefs::Save());
  menu.OpenMenu();

  menu.Click(std::string(kFixedRow) + "/ClearData");
  ASSERT_NE(GameObject::Find("SimpleCanvas/HiddenMenu/ClearDataConfirm"), nullptr) << "it asks first";
  EXPECT_TRUE(Engine::PlayerPrefs::HasKey("Progress"));
  menu.Click("SimpleCanvas/HiddenMenu/ClearDataConfirm/Buttons/Horizontal/Keep");
  menu.Frames(1);
  EXPECT_EQ(GameObject::Find("SimpleCanvas/HiddenMenu/ClearDataConfirm"), nullptr);
  EXPECT_TRUE(Engine::PlayerPrefs::HasKey("Progress")) << "kept";

  menu.Click(std::string(kFixedRow) + "/ClearData");
  menu.Click("SimpleCanvas/HiddenMenu/ClearDataConfirm/Buttons/Horizontal/Delete");
  EXPECT_TRUE(menu.world.runtime().QuitRequested()) << "the game ends to start again from the empty store";
  // The progress service still holds its record and saves it as the game goes.
  Engine::PlayerPrefs::SetString("Progress", R"({"coins": 120})");
  // Save must still report success after the deletion, so a service that writes late sees no
  // error. Reload then reads the store afresh, as the next start would, and the late value must be
  // gone.
  EXPECT_TRUE(Engine::PlayerPrefs::Save());
  Engine::PlayerPrefs::Reload();
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Progress")) << "the store read at the next start is empty";
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Coins"));
}

TEST(HiddenMenuInformation, TheCoreLineNamesTheClockAndTheGraphicsMemoryOrSaysUnknown) {
  // The clock speed depends on the machine that runs the test, so the expected text is built from
  // the same source: 2400 becomes "2400hz ", and zero or less becomes "unknown ". The trailing
  // space separates it from the operating system's name.
  const int mhz = Engine::HardwareInfo::ProcessorFrequency();
  const std::string clock = mhz > 0 ? std::to_string(mhz) + "hz " : std::string("unknown ");
  // clang-format off
  const struct { int reported; std::string gpu; } cases[] = {
      {2048, " GPU: 2048"},
      {-1,   " GPU: unknown"},
      {0,    " GPU: unknown"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reported);
    MenuWorld menu;
    // Has to come before OpenMenu, which builds the text under test. Both -1 and 0 count as an
    // unknown size.
    Engine::HardwareInfo::SetGraphicsMemorySize(c.reported);
    menu.OpenMenu();
    GameObject* band = GameObject::Find("SimpleCanvas/HiddenMenu/RectView/Content/Information");
    ASSERT_NE(band, nullptr);
    auto* text = band->GetComponentInChildren<Engine::UI::Text>();
    ASSERT_NE(text, nullptr);
    const std::string core = "Core: " + std::to_string(Engine::SystemInfo::ProcessorCount()) + "x" + clock +
                             Engine::SystemInfo::OperatingSystem() +
                             " RAM: " + std::to_string(Engine::SystemInfo::SystemMemorySize()) + c.gpu;
    // Searches for the core line as a part of the text, so other lines in the band may change
    // freely.
    EXPECT_NE(text->GetText().find(core), std::string::npos) << text->GetText();
  }
}
