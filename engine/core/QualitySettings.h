#pragma once
// QualitySettings: the quality levels the game can run at, and the current one. A level sets
// the 3D render scale (the renderer draws the cameras at that share of the window's pixels
// and stretches the picture over the window; UI stays sharp) and, when it has one, the
// frame-rate cap (Application::SetTargetFrameRate).
//
// Switching without the expensive changes takes the level and its frame-rate cap at once but
// keeps the render scale in use until a later switch applies them (the render target is then
// made anew), as a device would defer a costly change while a menu is still open.
//
// Per runtime; the default levels are "Low", "Medium", "High" and "Ultra", starting at "High".
#include <string>
#include <vector>

namespace Engine {

struct QualityLevel {
  std::string name;
  float renderScale = 1;    // share of the window's pixels the cameras are drawn at, (0, 1]
  int targetFrameRate = 0;  // frames per second; 0 leaves the application's choice alone
};

class QualitySettings {
 public:
  static const std::vector<QualityLevel>& Levels();
  static std::vector<std::string> Names();
  // Replaces the levels (settings, tests) and switches to `current`, clamped into the list.
  static void SetLevels(std::vector<QualityLevel> levels, int current);
  static int GetQualityLevel();
  // An index outside the levels is refused with a logged error; the level stays.
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
  // The render scale in use now (see above: it may lag the current level).
  static float RenderScale();
};

}  // namespace Engine
