/*
 * Builds the hidden menu from code and handles its fixed buttons. ShowWindow creates the window
 * and starts a coroutine that, over several frames, makes the scroll view, the information text,
 * the control rows and the block pages. A running height links the steps: each starts where the
 * previous one ended and returns its own bottom edge, which becomes the content height.
 * BuildMainContainer must come first, because the later steps place their objects in the content
 * it creates. The buttons then lead to the clear-data question or to Close, which loads the scene
 * that was left.
 */
#include "game/diagnostics/HiddenWindow.h"

#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/HardwareInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/HiddenMenuExtension.h"
#include "framework/logic/InAppReview.h"
#include "game/diagnostics/DiagnosticsSkin.h"
#include "game/diagnostics/HiddenInformation.h"

namespace Game::Scripts::Diagnostics {
namespace {

using Engine::UI::RectTransform;
using ORBEX::HiddenMenuExtensions;

constexpr const char* kFrameworkVersion = "7.11.0";
// Height reserved for each line of the information text, in the same canvas units as the control
// rows.
constexpr float kInfoLineHeight = 30;

// Owns the one window. The object stays here even after its game objects are destroyed, which is
// why Current checks baseObject as well.
std::unique_ptr<HiddenWindow>& Window() {
  static std::unique_ptr<HiddenWindow> window;
  return window;
}

// Both functions are empty until a switch is installed, so they are tested before each call. The
// local static is created on first use, so installing also works during static initialisation.
HiddenWindow::TestHelperSwitch& TestHelper() {
  static HiddenWindow::TestHelperSwitch testHelper;
  return testHelper;
}

// Counts newlines plus one: "a\nb" gives 2 and an empty text gives 1. A newline at the end would
// count as an extra blank line.
int LineCount(const std::string& text) {
  int lines = 1;
  for (char c : text) lines += c == '\n';
  return lines;
}

// The pieces of the build are placed in the menu's content from its top, `y` below it.
RectTransform* TopBand(const char* name, RectTransform* parent, float y, float height) {
  // The band is anchored to the parent's top edge over its full width. Positions grow upwards, so
  // a distance down is passed negated: `y` 95 becomes -95.
  RectTransform* rt = nullptr;
  ORBEX::CanvasConstructor::AddObject(name, parent, rt, {0, 1, 1, 1}, Engine::Rect{0, -y, 0, height}, 0, 1);
  return rt;
}

}  // namespace

// A friend of HiddenWindow, so that the coroutine can call its private steps. The coroutine holds
// a plain pointer to the window, so `alive` has to be tested after each wait before the window is
// used again.
struct HiddenWindowBuild {
  // One step a frame, as a tester watches the progress bar fill; stops when the menu is gone.
  static Engine::Routine Run(HiddenWindow* window, Engine::Ref<Engine::GameObject> alive) {
    co_await Engine::Wait::NextFrame();
    if (!alive) co_return;
    window->BuildMainContainer();
    co_await Engine::Wait::NextFrame();
    if (!alive) co_return;
    window->SetProgress(0.4f);  // the sections were collected when they registered
    // Example with a top offset of 0: three lines of information run from 5 to 95. One fixed row,
    // two utility rows and three line sections add 6 * 70, so the block pages start at 515.
    float height = window->WriteInformation(window->safeAreaTopOffset + 5);
    window->SetContentHeight(height);
    window->SetProgress(0.5f);
    co_await Engine::Wait::NextFrame();
    if (!alive) co_return;
    height = window->BuildControlLines(height);
    window->SetContentHeight(height);
    window->SetProgress(0.7f);
    co_await Engine::Wait::NextFrame();
    if (!alive) co_return;
    height = HiddenMenuExtensions::CallGUIBlock(window->mainContentTran.Get(), height);
    window->SetContentHeight(height);
    // The loading cover stays until all sections are in place.
    if (window->_veil) Engine::Object::Destroy(window->_veil.Get());
    // Applied once at the end, so that controls added by the sections are dressed along with the
    // menu's own.
    DiagnosticsSkin::Apply(window->baseTran.Get());
    // Set last, so IsBuilt stays false through every earlier step and also when the build stops
    // early.
    window->_built = true;
  }
};

// Returns before anything is built, as the coroutine does the work in later frames. Opening the
// menu again replaces the window held by Window().
void HiddenInformation::ShowWindow(const std::string& backToSceneName) {
  Window() = std::make_unique<HiddenWindow>(backToSceneName);
  HiddenWindow* window = Window().get();
  ORBEX::CoroutineHandler::Start(HiddenWindowBuild::Run(window, window->baseObject));
}

// The "Test Helper" handler looks the switch up at each press, so one installed after the menu was
// built still works. The toggle's first state is read only during the build.
void HiddenWindow::InstallTestHelperSwitch(TestHelperSwitch testHelper) { TestHelper() = std::move(testHelper); }

HiddenWindow::HiddenWindow(std::string backToScene)
    : CanvasConstructor("HiddenMenu", CreateSimpleCanvas()), backToSceneName(std::move(backToScene)) {
  // The base object sits directly under the canvas, so its parent is the canvas object.
  _canvas = baseTran->GetTransform()->Parent()->GetGameObject();
  const Engine::Rect canvas = RectTransform::Of(_canvas.Get())->GetRect();
  const Engine::Rect safe = Engine::Screen::SafeArea();
  const float screenHeight = float(Engine::Screen::Height());
  // Converts the safe area's offset from screen pixels to canvas units: 120 pixels on a 2400 pixel
  // screen with a canvas 1080 high give 54. A screen height of 0 gives 0 instead of a division by
  // zero.
  safeAreaTopOffset = screenHeight > 0 ? canvas.height * (safe.y / screenHeight) : 0;
}

HiddenWindow* HiddenWindow::Current() {
  HiddenWindow* window = Window().get();
  return window && window->baseObject ? window : nullptr;
}

// A square screen counts as portrait.
int HiddenWindow::UtilityRowSize() { return Engine::Screen::Width() > Engine::Screen::Height() ? 7 : 4; }

// The 1 stands for the fixed row, which is there even when no section adds anything.
float HiddenWindow::ControlLinesHeight(int utilityRows, int lines) {
  return singleControllLineHeight * float(1 + utilityRows + lines);
}

void HiddenWindow::BuildMainContainer() {
  baseObject->AddComponent<Engine::UI::Image>()->SetColor({0, 0.208f, 0.208f, 1});

  const Engine::Rect safe = Engine::Screen::SafeArea();
  const float width = float(Engine::Screen::Width());
  RectTransform* view = nullptr;
  RectTransform* content = AddRectView(baseTran.Get(), 1000, view);
  // The anchors are fractions of the screen width: a safe area from 100 to 900 on a screen 1000
  // wide gives 0.1 and 0.9. With a size delta of zero the view fills exactly that span. Vertically
  // it takes the full height, since the top offset is already part of the height the build starts
  // from.
  view->SetAnchorMin({width > 0 ? safe.x / width : 0, 0});
  view->SetAnchorMax({width > 0 ? (safe.x + safe.width) / width : 1, 1});
  view->SetSizeDelta({0, 0});
  view->SetAnchoredPosition({0, 0});
  // SetContentHeight makes the content 25 narrower than the view. Moving it left by half of that
  // puts the whole gap on the right side.
  content->SetAnchoredPosition({-rightScrollOffset / 2, 0});
  mainScrollRect = view;
  mainContentTran = content;

  RectTransform* veil = nullptr;
  // A translucent cover over the whole menu. The progress bar is its child, so destroying the
  // cover removes both.
  AddObject("Loading", baseTran.Get(), veil, {0, 0, 1, 1}, Engine::Rect{0, 0, 0, 0});
  veil->GetGameObject()->AddComponent<Engine::UI::Image>()->SetColor({0.6f, 0.6f, 0.6f, 0.7f});
  _veil = veil->GetGameObject();
  RectTransform* progress = nullptr;
  AddObject("Progress", veil, progress, {0.1f, 0.5f, 0.2f, 0.5f}, Engine::Rect{0, 0, 0, 70});
  progress->GetGameObject()->AddComponent<Engine::UI::Image>()->SetColor({0.3f, 1, 0.3f, 1});
  loadProgressRect = progress;
}

// `right` is the bar's right anchor and not its length. The bar begins at 0.1, so 0.4 fills three
// tenths of the cover's width.
void HiddenWindow::SetProgress(float right) {
  if (RectTransform* progress = loadProgressRect.Get()) progress->SetAnchorMax({right, 0.5f});
}

// Keeps the height for ContentHeight even if the content object is gone. The negative width leaves
// the strip on the right free.
void HiddenWindow::SetContentHeight(float height) {
  _contentHeight = height;
  if (RectTransform* content = mainContentTran.Get()) content->SetSizeDelta({-rightScrollOffset, height});
}

float HiddenWindow::WriteInformation(float height) {
  std::ostringstream info;
  info << Engine::Application::Identifier() << ": <b>" << Engine::Application::Version() << "</b>\n";
  info << "Engine: <b>" << Engine::Application::ProductName() << "</b> Framework: <b>" << kFrameworkVersion << "</b>\n";
  // A figure the system does not give reads "unknown": headless runs have no GL context.
  const int mhz = Engine::HardwareInfo::ProcessorFrequency();
  const int gpu = Engine::HardwareInfo::GraphicsMemorySize();
  info << "Core: " << Engine::SystemInfo::ProcessorCount() << "x"
       << (mhz > 0 ? std::to_string(mhz) + "hz" : std::string("unknown")) << " "
       << Engine::SystemInfo::OperatingSystem() << " RAM: " << Engine::SystemInfo::SystemMemorySize()
       << " GPU: " << (gpu > 0 ? std::to_string(gpu) : std::string("unknown")) << "\n";
  std::string text = info.str();
  // The sections may change the text, so this has to run before its lines are counted and its
  // height is set.
  HiddenMenuExtensions::CallBuildInfo(text);
  // Without this the newline at the end would reserve a blank line: three lines would take 120
  // instead of 90.
  if (!text.empty() && text.back() == '\n') text.pop_back();

  const float textHeight = kInfoLineHeight * float(LineCount(text));
  Engine::UI::Text* label = AddText(TopBand("Information", mainContentTran.Get(), height, textHeight), {0, 0, 1, 1},
                                    Engine::Rect{0, 0, 0, 0});
  label->SetText(text);
  label->SetSupportRichText(true);
  label->SetColor(Engine::Color::White());
  label->SetAlignment(Engine::UI::TextAnchor::UpperCenter);
  label->SetResizeTextMaxSize(30);
  return height + textHeight;
}

float HiddenWindow::BuildControlLines(float height) {
  // The column starts with height 0 because the number of rows is known only after the sections
  // have run. Its size is set at the end.
  RectTransform* column = TopBand("Controls", mainContentTran.Get(), height, 0);
  int rows = 0;
  // `rows` is both the counter and the next free slot: the first row lies at 0, the second at 70,
  // and so on. Fixed and utility rows share it.
  auto addRow = [&] {
    RectTransform* row = AddHorizontal(column, singleControllLineHeight, singleControllLineHeight * float(rows++));
    DiagnosticsSkin::FitRow(row);
    return row;
  };

  RectTransform* fixed = addRow();
  fixed->GetGameObject()->SetName("Fixed");
  AddButton(fixed, "Rate app", [] { ORBEX::Services::InAppReview::Launch(); })->GetGameObject()->SetName("RateApp");
  // An empty std::function throws when called, so isShown is tested first. Without a switch the
  // toggle starts off.
  const bool helperShown = TestHelper().isShown && TestHelper().isShown();
  AddToggle(fixed, "Test Helper", helperShown,
            [](ChangeToggle&, bool on) {
              if (!TestHelper().show) {
                Engine::Log::Warning("Hidden menu: no test overlay is installed in this build");
                return;
              }
              TestHelper().show(on);
            })
      ->GetGameObject()
      ->SetName("TestHelper");
  // The handlers keep a plain `this`, so the window object must live as long as its buttons can be
  // pressed.
  AddButton(fixed, "Clear data", [this] { AskToClearData(); })->GetGameObject()->SetName("ClearData");
  AddButton(fixed, "Close", [this] { Close(); })->GetGameObject()->SetName("Close");

  _utilityRows.clear();
  const int rowSize = UtilityRowSize();
  // The callback returns the parent for the next control, and `added` is the number added so far.
  // With rows of 4, values 0 to 3 share the first row and 4 starts the second. The count must
  // begin at 0, or back() would be called on an empty vector.
  HiddenMenuExtensions::CallUtility([&](int added) -> Engine::Transform* {
    if (added % rowSize == 0) {
      RectTransform* row = addRow();
      row->GetGameObject()->SetName("Utility");
      _utilityRows.push_back(row);
    }
    return _utilityRows.back()->GetTransform();
  });
  // A row made for a control that then failed holds nothing: it goes, and takes no height.
  if (!_utilityRows.empty() && _utilityRows.back()->GetTransform()->ChildCount() == 0) {
    Engine::Object::DestroyImmediate(_utilityRows.back()->GetGameObject());
    _utilityRows.pop_back();
    // Gives the slot back, so that the lines move up and `rows` again equals the fixed row plus
    // _utilityRows.
    --rows;
  }

  // Each line section adds one control; they are stacked under the rows, a line each.
  RectTransform* lines = TopBand("Lines", column, singleControllLineHeight * float(rows), 0);
  lines->SetAnchorMin({0, 1});
  const int lineCount = HiddenMenuExtensions::CallGUILine(lines->GetTransform());
  for (int i = 0; i < lines->GetTransform()->ChildCount(); ++i) {
    // Overrides whatever placement a section gave its control: full width, one line high and hung
    // from its top edge. The third control, with i = 2, lies at -140.
    auto* line = RectTransform::Ensure(lines->GetTransform()->GetChild(i)->GetGameObject());
    line->SetAnchorMin({0, 1});
    line->SetAnchorMax({1, 1});
    line->SetPivot({0.5f, 1});
    line->SetAnchoredPosition({0, -singleControllLineHeight * float(i)});
    line->SetSizeDelta({0, singleControllLineHeight});
  }

  const float linesHeight = ControlLinesHeight(int(_utilityRows.size()), lineCount);
  column->SetSizeDelta({0, linesHeight});
  return height + linesHeight;
}

void HiddenWindow::AskToClearData() {
  // A second press while the question is open does nothing, so there is at most one panel.
  if (confirmPanel) return;
  RectTransform* panel = nullptr;
  AddObject("ClearDataConfirm", baseTran.Get(), panel, {0.15f, 0.3f, 0.85f, 0.7f}, Engine::Rect{0, 0, 0, 0});
  DiagnosticsSkin::Panel(panel->GetGameObject()->AddComponent<Engine::UI::Image>());
  Engine::UI::Text* question = AddText(panel, {0.05f, 0.45f, 0.95f, 0.95f}, Engine::Rect{0, 0, 0, 0});
  question->SetText("Delete all saved data?\nThe game closes; start it again to play from the beginning.");
  question->SetColor(Engine::Color::White());
  RectTransform* buttons = nullptr;
  AddObject("Buttons", panel, buttons, {0.05f, 0.08f, 0.95f, 0.4f}, Engine::Rect{0, 0, 0, 0});
  RectTransform* choice = AddHorizontal(buttons, 0, 0);
  DiagnosticsSkin::FitRow(choice);
  auto* keep = AddButton(choice, "Keep", [this] {
    if (confirmPanel) Engine::Object::Destroy(confirmPanel.Get());
    // Cleared at once, so that "Clear data" can ask again without depending on when Destroy takes
    // effect.
    confirmPanel = {};
  });
  // Takes the parent the button really has, stretches it over the button area and puts "Delete"
  // into the same one, so both choices share a row.
  RectTransform* row = RectTransform::Of(keep->GetTransform()->Parent()->GetGameObject());
  row->SetAnchorMin({0, 0});
  row->SetAnchorMax({1, 1});
  row->SetSizeDelta({0, 0});
  keep->GetGameObject()->SetName("Keep");
  AddButton(row, "Delete", [this] { ClearData(); })->GetGameObject()->SetName("Delete");
  // The build dresses the menu only once, at its end, so a panel made later is dressed here.
  DiagnosticsSkin::Apply(panel);
  confirmPanel = panel->GetGameObject();
}

// Deletes without asking. The question is put only by AskToClearData, so any other caller skips
// it.
void HiddenWindow::ClearData() {
  Engine::Log::Info("Hidden menu: every saved key is deleted; the game closes so that it starts from an empty store");
  Engine::PlayerPrefs::DeleteAllUntilRestart();
  Engine::Application::Quit();
}

// The closing callbacks run before the load is tried, so they have run even when it fails. In that
// case the error is logged and the menu stays open.
void HiddenWindow::Close() {
  HiddenMenuExtensions::CallOnClosed();
  auto load = Engine::SceneManager::LoadSceneAsync(backToSceneName);
  if (!load) {
    Engine::Log::Error("Hidden menu: the scene \"" + backToSceneName + "\" to return to cannot be loaded");
    return;
  }
  // The handler captures nothing, because the menu may be gone by the time the scene has loaded.
  // It makes sure that the scene returned to has an event system for its input.
  load->Completed().Add([](Engine::AsyncOperation*) { ORBEX::CanvasConstructor::CreateEventSystemIfNotExist(); });
}

}  // namespace Game::Scripts::Diagnostics
