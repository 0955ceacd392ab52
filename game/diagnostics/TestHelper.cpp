/*
 * Draws a debug panel over the game: a draggable frame-rate button, system information, a
 * time-scale slider and a list of logged errors. OnEnable hooks it up to the log, the
 * advertisement events and the GUI system, and OnDisable undoes that. LateUpdate moves the button
 * and samples the frame rate once a second, while Draw shows the stored results and handles the
 * input. Log messages from other threads are passed to the main thread first, so the error list is
 * changed there alone.
 */
#include "game/diagnostics/TestHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/AdsInterop.h"
#include "game/diagnostics/AudioCoreBridge.h"

namespace ORBEX {
namespace {

constexpr int kStackLines = 3;

// The pointer in GUI points (y from the top).
Engine::Vector2 PointerFromTop() {
  // Input measures y from the bottom and the GUI from the top: on a screen 720 high, a mouse y of
  // 700 becomes 20.
  const Engine::Vector3 mouse = Engine::Input::MousePosition();
  return {mouse.x, static_cast<float>(Engine::Screen::Height()) - mouse.y};
}

// The debug GUI draws plain text: the panel's colour tags colour their line instead.
void RichLabel(Engine::Rect at, const std::string& text, Engine::GuiStyle style) {
  std::istringstream lines(text);
  std::string line;
  float y = at.y;
  while (std::getline(lines, line)) {
    // A fresh copy for each line, so a colour does not carry over to the next one.
    Engine::GuiStyle lineStyle = style;
    if (line.find("<color=red>") != std::string::npos) lineStyle.textColor = {1, 0.2f, 0.2f, 1};
    if (line.find("<color=orange>") != std::string::npos) lineStyle.textColor = {1, 0.6f, 0.1f, 1};
    std::string plain;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '<') {
        const std::size_t close = line.find('>', i);
        // A tag is skipped up to its ">", so "<b>Scale</b>" becomes "Scale". A "<" with no ">"
        // after it on the line is kept as text.
        if (close != std::string::npos) {
          i = close;
          continue;
        }
      }
      plain += line[i];
    }
    Engine::Gui::Label({at.x, y, at.width, style.LineHeight()}, plain, lineStyle);
    y += style.LineHeight();
  }
}

}  // namespace

const bool TestHelper::registered = Engine::TypeBuilder<TestHelper>("TestHelper").Base<Engine::Behaviour>().Done();

void TestHelper::OnEnable() {
  const float width = static_cast<float>(Engine::Screen::Width());
  const float height = static_cast<float>(Engine::Screen::Height());
  // Estimated characters in one line of the error view, used to work out how many extra lines long
  // messages take.
  maxLogLineCount = width < height ? 55 : 110;
  // Width follows the longer side and height the shorter, so the button keeps its size in both
  // orientations. At 1280x720 it is 83.2 by 43.2, placed at (12.8, 360).
  mainBtnRect = {width * 0.01f, height * 0.5f, std::max(width, height) * 0.065f, std::min(width, height) * 0.06f};
  systemInfoRect = {5, 0, width * 0.5f, height * 0.5f};
  _logHandler = Engine::Log::MessageReceived().Add(
      Engine::Delegate<void(const std::string&, const std::string&, Engine::LogType)>(this, &TestHelper::ReceiveLog));
  ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged().Add(
      Engine::Delegate<void(bool)>(this, &TestHelper::OnAdVisibility));
  // The handler captures this, so OnDisable has to remove it before the component goes away.
  _guiHandler = Engine::GuiSystem::Current().AddHandler([this] { Draw(); });
}

void TestHelper::OnDisable() {
  Engine::Log::MessageReceived().Remove(_logHandler);
  ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged().Remove(
      Engine::Delegate<void(bool)>(this, &TestHelper::OnAdVisibility));
  if (_guiHandler) Engine::GuiSystem::Current().RemoveHandler(_guiHandler);
  _guiHandler = 0;
  // An open log has switched the event system off; closing it here gives the UI its input back.
  if (openErrorsLog) CloseErrorsLog();
}

void TestHelper::OnAdVisibility(bool visible) {
  if (visible) ++interShownCount;
}

// Messages can arrive on any thread. Off the main thread the strings are copied into the posted
// call, because the references may be gone when it runs, and the component is checked again then.
void TestHelper::ReceiveLog(const std::string& message, const std::string& stackTrace, Engine::LogType type) {
  Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
  if (!runtime) return;
  if (runtime->IsMainThread()) {
    HandleLog(message, stackTrace, type);
    return;
  }
  Engine::Ref<TestHelper> self = this;
  runtime->PostToMainThread([self, message, stackTrace, type] {
    if (self && self->IsActiveAndEnabled()) self->HandleLog(message, stackTrace, type);
  });
}

// Plain logs and warnings are dropped; the other types are counted and added to the list with up
// to three lines of their stack.
void TestHelper::HandleLog(const std::string& message, const std::string& stackTrace, Engine::LogType type) {
  if (type == Engine::LogType::Warning || type == Engine::LogType::Log) return;
  ++errorsCount;
  errorsList += "-- " + message + "\n";
  // Extra lines caused by wrapping: a message of 250 characters at 110 to a line adds 2. The sum
  // later sets the height of the scroll content.
  additionalLine += static_cast<int>(message.size()) / maxLogLineCount;
  std::istringstream stack(stackTrace);
  std::string line;
  int kept = 0;
  while (kept < kStackLines && std::getline(stack, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Empty stack lines are skipped without using up one of the three places.
    if (line.empty()) continue;
    errorsList += " > " + line + "\n";
    additionalLine += static_cast<int>(line.size()) / maxLogLineCount;
    ++kept;
  }
  errorsList += "\n";
}

// Whole slider steps of half a unit each: 3.7 becomes 3 and gives 1.5, and the slider's end at 6
// gives 3.
float TestHelper::TimeScaleForSlider(float value) { return std::floor(value) * 0.5f; }

void TestHelper::ChangeTimeScale(float sliderValue) {
  Engine::Time::SetTimeScale(TimeScaleForSlider(sliderValue));
  // The audio bridge is told about scaled time once, on the first change; the flag blocks later
  // calls.
  if (firstChange) return;
  firstChange = true;
  Utility::AudioCoreBridge::ChangeHandleTimeScaleForAudio(true);
}

// The tags are meant for RichLabel, which colours the whole line that holds them. In the system
// information the played time shares that line and takes the colour too.
std::string TestHelper::FrameRateText(int fps) {
  std::string text;
  if (fps < kRedBelowFps) text += "<color=red>";
  else if (fps <= kPlainAboveFps) text += "<color=orange>";
  text += " FPS: " + std::to_string(fps);
  if (fps <= kPlainAboveFps) text += "</color>";
  return text;
}

std::string TestHelper::SystemInfoText() const {
  Engine::Scene* scene = Engine::Runtime::Current().ActiveScene();
  const long inScene = static_cast<long>(Engine::Time::TimeSinceLevelLoad());
  const long played = static_cast<long>(Engine::Time::UnscaledTime());
  // Minutes are not split into hours: 125 s reads "02:05" and 3725 s reads "62:05".
  return "Scene: <b>" + (scene ? scene->Name() : std::string()) + "</b> : " + std::to_string(inScene) + " sec" +
         "\nInter count " + std::to_string(interShownCount) +
         "\nTime: " + fmt::format("{:02}:{:02}", played / 60, played % 60) + FrameRateText(lastFPS);
}

// Derived from the main button, so the slider moves along when the button is dragged.
Engine::Rect TestHelper::SliderRect() const {
  return {mainBtnRect.x + mainBtnRect.width * 1.1f, mainBtnRect.y, mainBtnRect.width * 3, mainBtnRect.height};
}

Engine::Rect TestHelper::ErrorsButtonRect() const {
  return {mainBtnRect.x, mainBtnRect.y + mainBtnRect.height + 3, mainBtnRect.width * 2, mainBtnRect.height};
}

void TestHelper::LateUpdate() {
  Drag();
  Sample();
}

void TestHelper::Drag() {
  const Engine::Vector2 pointer = PointerFromTop();
  if (Engine::Input::GetMouseButtonDown(0) && mainBtnRect.Contains(pointer)) {
    // Keeps the distance from the pointer to the button's centre, so the button does not jump on
    // the first move. With the centre at 50 and the pointer at 40 it is 10; a pointer at 100 then
    // puts the centre at 110.
    startTouch = mainBtnRect.Center() - pointer;
    drag = true;
  }
  if (!drag) return;
  // The drag ends on release, not when the pointer leaves the button, so a fast move does not lose
  // it.
  if (!Engine::Input::GetMouseButton(0)) {
    drag = false;
    return;
  }
  mainBtnRect.x = pointer.x + startTouch.x - mainBtnRect.width / 2;
  mainBtnRect.y = pointer.y + startTouch.y - mainBtnRect.height / 2;
}

void TestHelper::Sample() {
  // Unscaled time keeps the sampling going when the slider sets the time scale to 0.
  const double now = Engine::Time::UnscaledTime();
  if (now < nextUpdateTime) return;
  nextUpdateTime = now + 1.0;
  // The rate comes from this one frame, not from an average over the second; a frame time of zero
  // gives 0.
  const float frame = Engine::Time::UnscaledDeltaTime();
  // The whole part, with room for the float error of a frame of exactly 1/60 s.
  lastFPS = frame > 0 ? static_cast<int>(1.0 / frame + 1e-3) : 0;
  if (open) totalSystemInfo = SystemInfoText();
}

void TestHelper::OpenErrorsLog() {
  // The view works on a copy, so errors that arrive while it is open do not alter its text or
  // height.
  errorContent = errorsList;
  Engine::GuiStyle label = Engine::GuiSkin::Label();
  label.fontSize = static_cast<int>(mainBtnRect.height * 0.5f);
  const auto lineEnds = std::count(errorContent.begin(), errorContent.end(), '\n');
  // With 12 line ends and 3 extra wrapped lines, the content is 15 line heights tall.
  errorContentRect = {0, 0, Engine::Screen::Width() * 0.95f, label.LineHeight() * (lineEnds + additionalLine)};
  // Starts at the bottom, where the newest errors are.
  scrollPosition = {0, errorContentRect.height};
  // The event system is off while the log covers the screen, so touches do not reach the game's
  // UI. The same one is remembered to be enabled again on closing.
  eventSystem = Engine::UI::EventSystem::Current();
  if (eventSystem) eventSystem->SetEnabled(false);
  openErrorsLog = true;
}

void TestHelper::CloseErrorsLog() {
  errorContent.clear();
  if (eventSystem) eventSystem->SetEnabled(true);
  eventSystem = nullptr;
  openErrorsLog = false;
}

void TestHelper::Draw() {
  const float width = static_cast<float>(Engine::Screen::Width());
  const float height = static_cast<float>(Engine::Screen::Height());
  Engine::GuiStyle button = Engine::GuiSkin::Button();
  Engine::GuiStyle label = Engine::GuiSkin::Label();
  button.fontSize = label.fontSize = static_cast<int>(mainBtnRect.height * 0.5f);

  if (openErrorsLog) {
    scrollPosition = Engine::Gui::BeginScrollView({5, 0, width - 15, height}, scrollPosition, errorContentRect);
    // The label first: a widget drawn later lies on top and takes the touch.
    Engine::Gui::Label(errorContentRect, errorContent, label);
    const bool close = Engine::Gui::InvisibleButton({0, 0, errorContentRect.width - 20, errorContentRect.height});
    Engine::Gui::EndScrollView();
    // Acts after EndScrollView, so the begin and end calls stay paired. The return keeps the rest
    // of the panel from being drawn over the log.
    if (close) CloseErrorsLog();
    return;
  }
  open = Engine::Gui::ToggleButton(mainBtnRect, open, MainButtonText(), button);
  if (open) {
    RichLabel(systemInfoRect, totalSystemInfo, label);
    // The reverse of TimeScaleForSlider: a scale of 1.5 puts the slider at 3. Comparing with this
    // value avoids setting the time scale on each draw when the slider has not moved.
    const float before = Engine::Time::TimeScale() * 2;
    const float after = Engine::Gui::HorizontalSlider(SliderRect(), before, 0, 6);
    if (after != before) ChangeTimeScale(after);
    const Engine::Rect slider = SliderRect();
    RichLabel({slider.x, slider.y - mainBtnRect.height, slider.width, mainBtnRect.height},
              fmt::format("<b>Scale x{}</b>", Engine::Time::TimeScale()), label);
  }
  if (errorsCount > 0) {
    const Engine::Rect errors = ErrorsButtonRect();
    if (Engine::Gui::Button(errors, "ERRORS: " + std::to_string(errorsCount), button)) OpenErrorsLog();
    const Engine::Rect copy{errors.x, errors.y + mainBtnRect.height + 3, errors.width, errors.height};
    if (Engine::Gui::Button(copy, "Click to copy", button)) Engine::Application::SetClipboardText(errorsList);
  }
}

}  // namespace ORBEX
