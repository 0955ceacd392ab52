// An opened window drawn in a real window on a virtual display: the settings panel over the
// level's HUD, in its skinned frame with the title bar, the localized title and the close
// button, over the dimmed screen; checked by pixel (TC_KEEP_SCREENSHOT=<file.png> keeps it).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/render/GameWindow.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/VirtualDisplay.h"
#include "engine/ui/UIAutomation.h"
#include "game/shell/CharacterUi.h"
#include "game/shell/SettingPanel.h"
#include "game/shell/UiFactoryFixture.h"

using namespace Engine;
using namespace Game::Scripts::Infrastructure;

namespace {

class WindowedUiFactory : public WindowTests::UiFactoryFixture {
 public:
  WindowedUiFactory() : UiFactoryFixture(/*windowed=*/true) {}
  void TestBody() override {}
};

float Luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// The screenshot as written (a fresh capture would draw the frame once more).
std::unique_ptr<Texture2D> Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto texture = std::make_unique<Texture2D>(1, 1);
  if (bytes.empty() || !texture->LoadImage(bytes)) return nullptr;
  return texture;
}

void DrawTheSettingsPanelOverTheHud() {
  WindowedUiFactory fixture;
  fixture.SetUp();
  GameWindow window;
  WindowSettings settings;
  settings.vsync = false;
  ASSERT_TRUE(window.Open(settings));

  CharacterUi* hud = fixture.Await(fixture.factory->CreateCharacterUi());
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(fixture.Await(fixture.factory->CreateInventoryUI(hud->GetTransform())), nullptr);
  Game::Scripts::UI::SettingPanel* panel = fixture.Await(fixture.factory->CreateSettingPanel());
  ASSERT_NE(panel, nullptr);
  panel->Show();
  fixture.world.runtime().RunFor(0.5f);
  ASSERT_TRUE(fixture.windows->IsWindowVisible("SettingPanel"));

  const std::filesystem::path file = fixture.world.ProfileDir() / "setting-panel.png";
  ASSERT_TRUE(window.SaveScreenshot(file.string()));
  if (const char* keep = std::getenv("TC_KEEP_SCREENSHOT"))
    std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);
  std::unique_ptr<Texture2D> open = Load(file);
  ASSERT_NE(open, nullptr);
  ASSERT_EQ(open->Width(), 1280);
  ASSERT_EQ(open->Height(), 720);

  // Pixel rows count from the bottom. The 680 x 460 frame is centred: x 300 to 980, y 130 to 590.
  auto count = [](const Texture2D& shot, int x0, int y0, int w, int h, auto test) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) n += test(shot.GetPixel(x, y)) ? 1 : 0;
    return n;
  };
  auto dark = [](Color c) { return Luminance(c) < 0.06f; };
  auto body = [](Color c) { return Luminance(c) > 0.1f && Luminance(c) < 0.3f && c.b > c.r + 0.1f; };
  auto titleBar = [](Color c) { return c.b > 0.6f && c.b > c.r + 0.25f; };
  auto white = [](Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; };
  auto red = [](Color c) { return c.r > 0.6f && c.g < 0.45f && c.b < 0.45f; };
  auto dimmedBlue = [](Color c) { return c.b > 0.2f && c.b < 0.45f && c.b > c.r + 0.1f; };
  auto blue = [](Color c) { return c.b > 0.6f && c.b > c.r + 0.2f; };
  EXPECT_EQ(count(*open, 60, 300, 40, 40, dark), 1600) << "the dimmed screen beside the frame";
  EXPECT_EQ(count(*open, 312, 200, 40, 200, body), 40 * 200) << "the frame's body left of the sliders";
  EXPECT_EQ(count(*open, 320, 540, 60, 30, titleBar), 60 * 30) << "the title bar";
  EXPECT_GT(count(*open, 560, 540, 160, 36, white), 200) << "the title's letters";
  EXPECT_GT(count(*open, 924, 540, 40, 36, red), 300) << "the close button";
  EXPECT_GT(count(*open, 1060, 640, 160, 40, dimmedBlue), 4000) << "the HUD's inventory button behind the dim";

  // The close button hides the panel: the HUD shows undimmed.
  ASSERT_TRUE(UI::UIAutomation::Click("[UI]/SettingPanel(Clone)/Frame/Close"));
  fixture.Settle();
  EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
  const std::filesystem::path closedFile = fixture.world.ProfileDir() / "closed.png";
  ASSERT_TRUE(window.SaveScreenshot(closedFile.string()));
  std::unique_ptr<Texture2D> closed = Load(closedFile);
  ASSERT_NE(closed, nullptr);
  EXPECT_EQ(count(*closed, 500, 200, 280, 200, dark), 280 * 200) << "the level shows where the frame was";
  EXPECT_GT(count(*closed, 1060, 640, 160, 40, blue), 4000) << "the inventory button at full colour";
}

}  // namespace

TEST(UiFactoryWindow, TheSettingsPanelIsDrawnInItsSkinnedFrameOverTheHud) {
  if (Engine::Testing::InVirtualDisplayChild()) {
    DrawTheSettingsPanelOverTheHud();
    return;
  }
  if (Engine::Testing::FindXvfbRun().empty()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
  EXPECT_TRUE(
      Engine::Testing::RunSelfUnderVirtualDisplay("UiFactoryWindow.TheSettingsPanelIsDrawnInItsSkinnedFrameOverTheHud",
                                                  1280, 720));
}
