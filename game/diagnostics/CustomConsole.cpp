/*
 * Collects log messages and shows them as one rich-text string in a scroll panel, which an
 * immediate-mode button opens and closes. A message goes from the log event to ReceiveLog, which
 * brings it to the main thread, then to HandleLog, which filters it, appends it to `_builder` and
 * stores it in `_logs`. `_panelText` is the copy of `_builder` given to the text element. `_logs`
 * keeps accepted messages until ClearLog, so the text can be rebuilt from it when collapsing is
 * switched, while `_builder` is cut from the front when it grows too long.
 */
#include "game/diagnostics/CustomConsole.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiSystem.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/core/CanvasConstructor.h"

namespace Dravik::Debuging {
namespace {

using ORBEX::CanvasConstructor;
using RectTransform = Engine::UI::RectTransform;

// Anchors in the order min x, min y, max x, max y: the whole parent.
constexpr Engine::Vector4 kFill{0, 0, 1, 1};
// The alphas are bytes over 255: 55 gives about 0.22 and 115 about 0.45.
constexpr Engine::Color kScrollBackground{1, 1, 1, 55.0f / 255};
constexpr Engine::Color kClearButton{0, 0, 0, 115.0f / 255};

}  // namespace

const bool CustomConsole::registered = Engine::TypeBuilder<CustomConsole>("CustomConsole")
                                           .Base<Engine::Behaviour>()
                                           .Field("_canvasContainer", &CustomConsole::_canvasContainer)
                                           .Field("Show", &CustomConsole::Show_)
                                           .Method("ClearLog", &CustomConsole::ClearLog)
                                           .Done();

void CustomConsole::Awake() {
  // Set before the panel is built, so that the toggle is created in the right state.
  SetCollapse(true);
  BuildPanel();
  if (_canvasContainer) _canvasContainer->SetActive(Show_);
}

// Both subscriptions last only while the component is enabled: when it is disabled, messages are
// not collected and the button is not drawn.
void CustomConsole::OnEnable() {
  _logHandler = Engine::Log::MessageReceived().Add(
      Engine::Delegate<void(const std::string&, const std::string&, Engine::LogType)>(this,
                                                                                      &CustomConsole::ReceiveLog));
  _guiHandler = Engine::GuiSystem::Current().AddHandler([this] { DrawButton(); });
}

void CustomConsole::OnDisable() {
  Engine::Log::MessageReceived().Remove(_logHandler);
  if (_guiHandler) Engine::GuiSystem::Current().RemoveHandler(_guiHandler);
  // Zero means no handler, so the second pass through OnDestroy skips the GUI removal.
  _guiHandler = 0;
}

void CustomConsole::OnDestroy() { OnDisable(); }

// Runs on whichever thread logged the message. Only the main thread may go on to HandleLog,
// because `_logs`, `_builder` and the text element are changed without a lock.
void CustomConsole::ReceiveLog(const std::string& message, const std::string& stackTrace, Engine::LogType type) {
  Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
  // Without a runtime there is no main thread to post to, so the message is dropped.
  if (!runtime) return;
  if (runtime->IsMainThread()) {
    HandleLog(message, stackTrace, type);
    return;
  }
  // The task runs later, when this call's arguments are gone and the console may be destroyed or
  // disabled. It therefore holds copies of the strings and a reference that it tests before use.
  Engine::Ref<CustomConsole> self = this;
  runtime->PostToMainThread([self, message, stackTrace, type] {
    if (self && self->IsActiveAndEnabled()) self->HandleLog(message, stackTrace, type);
  });
}

void CustomConsole::SetCollapse(bool collapse) {
  if (collapse == _collapse) return;
  _collapse = collapse;
  // The toggle is changed without notifying, as its callback would call SetCollapse again.
  if (_collapseToggle && _collapseToggle->IsOn() != collapse) _collapseToggle->SetIsOnWithoutNotify(collapse);
  HandleCollapseChange();
}

void CustomConsole::SetShow(bool show) {
  Show_ = show;
  if (_canvasContainer) _canvasContainer->SetActive(show);
}

// Builds the panel when Awake had no container to put it in, then applies the current visibility.
void CustomConsole::SetCanvasContainer(Engine::GameObject* container) {
  _canvasContainer = container;
  BuildPanel();
  if (_canvasContainer) _canvasContainer->SetActive(Show_);
}

void CustomConsole::HandleLog(const std::string& message, const std::string& stackTrace, Engine::LogType type) {
  // A type outside the filter is dropped, not just hidden: it is neither stored nor counted on the
  // button.
  if (std::find(_filter.begin(), _filter.end(), type) == _filter.end()) return;
  const Log log{message, stackTrace, type};
  // Only neighbours are compared, and only by message: A, A, B, A shows as A, B, A. The test must
  // come before the push_back below, while back() is still the previous message.
  if (!_collapse || _logs.empty() || _logs.back().Message != message) AddToBuilder(log);
  // New entries are appended at the end, so the oldest text goes first. `_logs` is not cut, and
  // the count on the button stays complete.
  if (_builder.size() > kMaxTextLength) _builder.erase(0, kTrimLength);
  _logs.push_back(log);
  _panelText = _builder;
  if (_textUi) _textUi->SetText(_panelText);
}

// An entry is the heading, the message and the stack trace, each starting on its own line.
// `coloured` must be true exactly when the heading opens a colour tag, so that the tag is closed
// after the message and the stack trace keeps the default colour.
void CustomConsole::AddToBuilder(const Log& log) {
  const char* heading = nullptr;
  bool coloured = false;
  switch (log.Type) {
    case Engine::LogType::Error: heading = "【ERROR】: "; break;
    case Engine::LogType::Assert: heading = "【ASSERT】: "; break;
    case Engine::LogType::Log: heading = "【LOG】: "; break;
    case Engine::LogType::Warning: heading = "<color=yellow>【WARNING】: ", coloured = true; break;
    case Engine::LogType::Exception: heading = "<color=red>【EXCEPTION】: ", coloured = true; break;
  }
  if (!heading) return;
  _builder += heading;
  _builder += '\n';
  _builder += log.Message;
  if (coloured) _builder += "</color>";
  _builder += '\n';
  _builder += log.StackTrace;
  _builder += '\n';
}

// Applies HandleLog's neighbour rule to the stored messages. Testing i == 0 first keeps `_logs[i -
// 1]` in range.
void CustomConsole::HandleCollapseChange() {
  _builder.clear();
  for (std::size_t i = 0; i < _logs.size(); ++i) {
    if (i == 0 || !_collapse || _logs[i].Message != _logs[i - 1].Message) AddToBuilder(_logs[i]);
  }
}

// With `_logs` empty there is no previous message, so the next one is shown even if it repeats the
// last one cleared.
void CustomConsole::ClearLog() {
  _builder.clear();
  _panelText.clear();
  _logs.clear();
  if (_textUi) _textUi->SetText("");
}

// Scales with the screen down to a minimum size: at 1000 by 500 the corner is at (400, 5) and the
// size is 100 by 30, unless a minimum is larger.
Engine::Rect CustomConsole::GetButtonRect() {
  const float width = static_cast<float>(Engine::Screen::Width());
  const float height = static_cast<float>(Engine::Screen::Height());
  return {0.4f * width, 0.01f * height, std::max(0.1f * width, MinWidth), std::max(0.06f * height, MinHeight)};
}

// Multiplying before the integer division keeps the precision: a height of 1080 gives 24840 / 630
// = 39.
int CustomConsole::ButtonFontSize() { return Engine::Screen::Height() * 23 / 630; }

// Counts stored messages, including repeats that collapsing hides.
std::string CustomConsole::ButtonText() const { return "Console " + std::to_string(_logs.size()); }

void CustomConsole::DrawButton() {
  // A copy, so the font size set here does not change the shared skin.
  Engine::GuiStyle style = Engine::GuiSkin::Button();
  style.fontSize = ButtonFontSize();
  if (Engine::Gui::Button(GetButtonRect(), ButtonText(), style)) SetShow(!Show_);
}

// `_textUi` doubles as the mark that the panel is built, so later calls do nothing. If the
// container or its RectTransform is missing, nothing is made and a later call can try again.
void CustomConsole::BuildPanel() {
  if (!_canvasContainer || _textUi) return;
  auto* container = _canvasContainer->GetComponent<RectTransform>();
  if (!container) return;
  RectTransform* panel = nullptr;
  CanvasConstructor::AddObject("Panel", container, panel, kFill, Engine::Rect{0, 0, -60, -60});

  RectTransform* scrollView = nullptr;
  RectTransform* content = CanvasConstructor::AddRectView(panel, 0, scrollView);
  scrollView->GetGameObject()->SetName("Scroll View");
  // On stretched anchors a size delta of -60 makes the view 60 units smaller than the panel, 30 on
  // each side with the centred pivot.
  scrollView->SetAnchorMin({0, 0});
  scrollView->SetAnchorMax({1, 1});
  scrollView->SetPivot({0.5f, 0.5f});
  scrollView->SetAnchoredPosition({0, 0});
  scrollView->SetSizeDelta({-60, -60});
  if (auto* background = scrollView->GetGameObject()->GetComponent<Engine::UI::Image>())
    background->SetColor(kScrollBackground);
  // With the pivot at the top left, the content grows downwards as text is added.
  content->SetPivot({0, 1});
  auto* layout = content->GetGameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
  layout->SetPadding({3, 3, 3, 0});
  layout->SetChildControlWidth(true);
  layout->SetChildControlHeight(true);
  // Makes the content as tall as the text needs, so the scroll range follows the log.
  auto* fitter = content->GetGameObject()->AddComponent<Engine::UI::ContentSizeFitter>();
  fitter->SetVerticalFit(Engine::UI::ContentSizeFitter::FitMode::PreferredSize);

  Engine::UI::Text* text = CanvasConstructor::AddText(content, kFill, Engine::Rect{0, 0, 0, 0});
  text->GetGameObject()->SetName("Text");
  text->SetFontSize(14);
  text->SetResizeTextForBestFit(false);
  text->SetColor(Engine::Color::Black());
  text->SetAlignment(Engine::UI::TextAnchor::UpperLeft);
  text->SetSupportRichText(true);
  // Lets clicks and drags reach the scroll view behind the text.
  text->SetRaycastTarget(false);
  text->SetVerticalOverflow(Engine::UI::VerticalWrapMode::Overflow);
  // Shows what was logged before the panel existed.
  text->SetText(_panelText);
  _textUi = text;

  Engine::UI::Button* clear = CanvasConstructor::AddButton(panel, "ClearLog", [this] { ClearLog(); });
  clear->GetGameObject()->SetName("ClearButton");
  auto* clearRect = clear->GetGameObject()->GetComponent<RectTransform>();
  clearRect->SetAnchorMin({0.8f, 1});
  clearRect->SetAnchorMax({0.8f, 1});
  clearRect->SetPivot({0.5f, 1});
  clearRect->SetAnchoredPosition({0, -5});
  clearRect->SetSizeDelta({120, 25});
  if (auto* image = clear->GetGameObject()->GetComponent<Engine::UI::Image>()) image->SetColor(kClearButton);

  Engine::UI::Toggle* collapse = CanvasConstructor::AddToggle(panel, "Collapse", _collapse,
                                                              [this](auto&, bool on) { SetCollapse(on); });
  collapse->GetGameObject()->SetName("CollapseTogle");
  auto* collapseRect = collapse->GetGameObject()->GetComponent<RectTransform>();
  collapseRect->SetAnchorMin({0.95f, 1});
  collapseRect->SetAnchorMax({0.95f, 1});
  collapseRect->SetPivot({0.5f, 1});
  collapseRect->SetAnchoredPosition({0, -5});
  collapseRect->SetSizeDelta({110, 25});
  _collapseToggle = collapse;
}

}  // namespace Dravik::Debuging
