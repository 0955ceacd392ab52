#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include "engine/testing/VirtualDisplay.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/render/GameWindow.h"
#include "engine/render/PaintList.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

extern char** environ;

using namespace Engine;
using Engine::Testing::LogCapture;

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (_old) setenv(_name, _old->c_str(), 1);
    else unsetenv(_name);
  }

 private:
  const char* _name;
  std::optional<std::string> _old;
};

bool Near(Color a, Color b, float tolerance) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

std::string Describe(Color c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

TEST(GameWindow, WithoutADisplayOpenFailsWithOneClearLine) {
  struct Row {
    const char* name;
    const char* driver;
    const char* display;
  };
  const Row rows[] = {
      {"no display at all (SDL would fall back to an invisible driver)", nullptr, nullptr},
      {"a display nobody serves", "x11", ":59999"},
  };
  for (const Row& row : rows) {
    ScopedEnv driver("SDL_VIDEODRIVER", row.driver);
    ScopedEnv display("DISPLAY", row.display);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    Runtime runtime;
    LogCapture log;
    GameWindow window;
    EXPECT_FALSE(window.Open()) << row.name;
    EXPECT_FALSE(window.IsOpen()) << row.name;
    EXPECT_EQ(log.Count(LogType::Error), 1) << row.name;
    EXPECT_TRUE(log.Contains("No display available")) << row.name;
    EXPECT_TRUE(log.Contains("--headless")) << row.name;
    runtime.RunFrames(2);  // no handlers were left behind
  }
}

// The scene of data/scenes/RenderTest.json with a world-space label and an overlay panel
// (Latin and Cyrillic text, a button), drawn under a virtual display and checked by pixel.
void RenderTestScene() {
  RuntimeOptions options;
  options.application.dataDir = std::string(TC_SOURCE_DIR) + "/data";
  options.application.headless = false;
  Runtime runtime(options);
  WindowSettings settings;
  settings.width = 480;
  settings.height = 270;
  settings.vsync = false;
  GameWindow window;
  ASSERT_TRUE(window.Open(settings));
  ASSERT_NE(SceneManager::LoadSceneNow("RenderTest"), nullptr);

  const Rect panel{20, 20, 200, 90};
  const Rect button{40, 30, 120, 30};
  const Color panelColor{0.1f, 0.1f, 0.12f, 1}, buttonColor{0.2f, 0.7f, 0.3f, 1};
  auto paint = [&](PaintList& list) {
    PaintLayer& label = list.AddLayer(PaintSpace::World);
    // 1 text pixel = 1 cm, above the cube, facing the camera (which looks along +Z).
    label.AddText({"Cube", 32, Color::White(), true}, {-0.4f, 2.3f, 0}, {0.01f, 0, 0}, {0, 0.01f, 0});
    PaintLayer& overlay = list.AddLayer(PaintSpace::Screen, 10);
    overlay.AddRect(panel, panelColor);
    overlay.AddText({"Score Счёт", 20, Color::Yellow()}, {30, 80, 0});
    overlay.AddRect(button, buttonColor);
    overlay.AddText({"Play", 18, Color::White(), true}, {48, 38, 0});
  };
  PaintList::Current().Painting().Add(Delegate<void(PaintList&)>(paint));
  runtime.RunFrames(3);

  const fs::path file = fs::path(Application::ProfilePath()) / "render-test.png";
  ASSERT_TRUE(window.SaveScreenshot(file.string()));
  std::vector<std::uint8_t> bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  Texture2D shot(1, 1);
  ASSERT_TRUE(shot.LoadImage(bytes));
  ASSERT_EQ(shot.Width(), 480);
  ASSERT_EQ(shot.Height(), 270);
  if (const char* keep = std::getenv("TC_KEEP_SCREENSHOT"))
    fs::copy_file(file, keep, fs::copy_options::overwrite_existing);

  // The lit cube in the middle: red dominates, lighter than the ambient alone would make it.
  Color cube = shot.GetPixel(240, 150);
  EXPECT_GT(cube.r, 0.35f) << Describe(cube);
  EXPECT_LT(cube.g, cube.r * 0.5f) << Describe(cube);
  // The sky at the top: blue over red.
  Color sky = shot.GetPixel(240, 265);
  EXPECT_GT(sky.b, sky.r) << Describe(sky);
  // Panel and button keep their colours exactly (within rounding).
  EXPECT_TRUE(Near(shot.GetPixel(200, 100), panelColor, 0.02f)) << Describe(shot.GetPixel(200, 100));
  EXPECT_TRUE(Near(shot.GetPixel(150, 32), buttonColor, 0.02f)) << Describe(shot.GetPixel(150, 32));
  // Texts leave bright pixels in their boxes: the overlay line (Latin and Cyrillic), the
  // button's label and the world label above the cube.
  auto brightPixels = [&](Rect box, auto test) {
    int count = 0;
    for (int y = int(box.y); y < int(box.YMax()); ++y)
      for (int x = int(box.x); x < int(box.XMax()); ++x) count += test(shot.GetPixel(x, y)) ? 1 : 0;
    return count;
  };
  auto yellow = [](Color c) { return c.r > 0.8f && c.g > 0.8f && c.b < 0.3f; };
  EXPECT_GT(brightPixels({30, 78, 55, 18}, yellow), 20);  // "Score"
  EXPECT_GT(brightPixels({95, 78, 60, 18}, yellow), 20);  // "Счёт"
  auto white = [](Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; };
  EXPECT_GT(brightPixels({46, 36, 50, 18}, white), 15);     // "Play"
  EXPECT_GT(brightPixels({190, 190, 110, 40}, white), 30);  // "Cube" in the world
}

TEST(GameWindow, RendersADataSceneUnderAVirtualDisplay) {
  if (std::getenv("TC_WINDOWED_CHILD")) {
    RenderTestScene();
    return;
  }
  const std::string xvfb = Engine::Testing::FindOnPath("xvfb-run");
  if (xvfb.empty()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
  // The drawing runs in a child under its own virtual display, so the test never depends on
  // (or disturbs) a real desktop.
  ScopedEnv child("TC_WINDOWED_CHILD", "1");
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  int status = Engine::Testing::RunProgram({xvfb, "-a", "-s", "-screen 0 640x480x24", self,
                                            "--gtest_filter=GameWindow.RendersADataSceneUnderAVirtualDisplay"});
  EXPECT_EQ(status, 0) << "the windowed run failed; its output is above";
}

}  // namespace
