#pragma once
// HiddenWindow: the hidden diagnostics menu, built from code over a few frames: the build
// information (with every BuildInfo section), a row of fixed controls ("Rate app",
// "Test Helper", "Clear data", "Close"), the Utility controls in rows of 7 on a landscape
// screen and 4 on a portrait one, the GUILine lines, then the GUIBlock pages chained by their
// content height. Sections come from HiddenMenuExtensions and are collected on every opening.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/CanvasConstructor.h"

namespace Engine::UI {
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Game::Scripts::Diagnostics {

class HiddenWindow : public ORBEX::CanvasConstructor {
 public:
  static constexpr float singleControllLineHeight = 70;
  static constexpr float rightScrollOffset = 25;

  // The test overlay switched by "Test Helper"; the overlay's module installs it.
  struct TestHelperSwitch {
    std::function<bool()> isShown;
    std::function<void(bool)> show;
  };
  static void InstallTestHelperSwitch(TestHelperSwitch testHelper);

  explicit HiddenWindow(std::string backToSceneName);

  static HiddenWindow* Current();
  static int UtilityRowSize();  // 7 on a landscape screen, 4 on a portrait one
  // 70 for each line: the fixed row, the utility rows and the successful GUILine sections.
  static float ControlLinesHeight(int utilityRows, int lines);

  bool IsBuilt() const { return _built; }
  float ContentHeight() const { return _contentHeight; }
  const std::vector<Engine::UI::RectTransform*>& UtilityRows() const { return _utilityRows; }
  Engine::UI::RectTransform* Content() const { return mainContentTran.Get(); }

  // "Clear data" asks first; "Delete" wipes the store for good and ends the run, so no service
  // can write its in-memory values back before the next start reads an empty store.
  void AskToClearData();
  void ClearData();
  void Close();

  std::string backToSceneName;
  float safeAreaTopOffset = 0;
  Engine::Ref<Engine::UI::RectTransform> mainContentTran;
  Engine::Ref<Engine::UI::RectTransform> mainScrollRect;
  Engine::Ref<Engine::UI::RectTransform> loadProgressRect;
  Engine::Ref<Engine::GameObject> confirmPanel;

 private:
  friend struct HiddenWindowBuild;
  void BuildMainContainer();
  float WriteInformation(float height);
  float BuildControlLines(float height);
  void SetContentHeight(float height);
  void SetProgress(float right);

  Engine::Ref<Engine::GameObject> _canvas;
  Engine::Ref<Engine::GameObject> _veil;
  std::vector<Engine::UI::RectTransform*> _utilityRows;
  float _contentHeight = 0;
  bool _built = false;
};

}  // namespace Game::Scripts::Diagnostics
