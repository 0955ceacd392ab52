/*
 * Draws immediate-mode widgets with Dear ImGui. A widget call looks up the current GuiSystem,
 * opens a small borderless window at its rectangle, submits one ImGui item and closes the window
 * again. The system's count of open scroll views decides whether windows are top-level or
 * children, so BeginScrollView and EndScrollView must be paired. Outside a GUI frame nothing is
 * drawn, and calls return their neutral result.
 */
#include "engine/gui/Gui.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/gui/GuiSystem.h"

namespace Engine {
namespace {

constexpr ImGuiWindowFlags widgetFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                         ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse;

// Returns null without a runtime, a GuiSystem or an open frame. Otherwise it also makes the
// system's ImGui context current, so it has to run before other ImGui calls.
GuiSystem* Pass() {
  Runtime* runtime = Runtime::CurrentOrNull();
  GuiSystem* gui = runtime ? runtime->FindSystem<GuiSystem>() : nullptr;
  if (!gui || !gui->InFrame()) return nullptr;
  ImGui::SetCurrentContext(gui->Context());
  return gui;
}

// ImGui hides what follows "##" but still uses it in the ID: kind "button" and number 3 give
// "##button3".
std::string WidgetId(GuiSystem& gui, const char* kind) {
  return std::string("##") + kind + std::to_string(gui.NextWidgetId());
}

ImVec4 ToImGui(Color c) { return ImVec4(c.r, c.g, c.b, c.a); }

// Opens the widget's own borderless window (a child inside a scroll view) at the rectangle.
void BeginWidget(GuiSystem& gui, const std::string& id, Rect r) {
  // These three pushes are undone by PopStyleVar(3) in EndWidget; change both together.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, ImVec2(1, 1));
  // ImGui reads a size of 0 as automatic, so an empty rectangle is raised to one pixel.
  const ImVec2 size(std::max(r.width, 1.0f), std::max(r.height, 1.0f));
  if (gui.OpenScrollViews() > 0) {
    // Cursor positions are local to the window, so widgets in a scroll view are placed in its
    // content and move with it.
    ImGui::SetCursorPos(ImVec2(r.x, r.y));
    ImGui::BeginChild(id.c_str(), size, false, widgetFlags);
  } else {
    ImGui::SetNextWindowPos(ImVec2(r.x, r.y));
    ImGui::SetNextWindowSize(size);
    ImGui::Begin(id.c_str(), nullptr, widgetFlags);
  }
}

void EndWidget(GuiSystem& gui) {
  // Must take the same branch as BeginWidget, so the scroll view count may not change between the
  // two.
  if (gui.OpenScrollViews() > 0) ImGui::EndChild();
  else ImGui::End();
  ImGui::PopStyleVar(3);
}

}  // namespace

void Gui::Label(Rect position, std::string_view text, const GuiStyle& style) {
  GuiSystem* gui = Pass();
  if (!gui) return;
  BeginWidget(*gui, WidgetId(*gui, "label"), position);
  ImGui::SetWindowFontScale(style.FontScale());
  ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(style.textColor));
  // The wrap position is measured from the window's left edge, which is also the text's edge
  // because padding is 0.
  if (style.wordWrap) ImGui::PushTextWrapPos(position.width);
  // A string_view need not end in a null character, so the end is passed explicitly.
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  if (style.wordWrap) ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
  EndWidget(*gui);
}

bool Gui::Button(Rect position, std::string_view text, const GuiStyle& style) {
  GuiSystem* gui = Pass();
  if (!gui) return false;
  const std::string id = WidgetId(*gui, "button");
  BeginWidget(*gui, id, position);
  ImGui::SetWindowFontScale(style.FontScale());
  ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(style.textColor));
  // With text "Play" and id "##button3" the button shows "Play", while equal captions keep
  // separate IDs.
  const std::string label = std::string(text) + id;
  const bool clicked = ImGui::Button(label.c_str(), ImVec2(position.width, position.height));
  ImGui::PopStyleColor();
  EndWidget(*gui);
  return clicked;
}

bool Gui::InvisibleButton(Rect position) {
  GuiSystem* gui = Pass();
  if (!gui) return false;
  const std::string id = WidgetId(*gui, "invisible");
  BeginWidget(*gui, id, position);
  // ImGui asserts on a zero-sized invisible button, hence the minimum of 1.
  const bool clicked = ImGui::InvisibleButton(id.c_str(),
                                              ImVec2(std::max(position.width, 1.0f), std::max(position.height, 1.0f)));
  EndWidget(*gui);
  return clicked;
}

// Returns the new state: a click turns true into false, and without a click, or outside a frame,
// value comes back unchanged.
bool Gui::ToggleButton(Rect position, bool value, std::string_view text, const GuiStyle& style) {
  return Button(position, text, style) ? !value : value;
}

float Gui::HorizontalSlider(Rect position, float value, float left, float right) {
  // NaN would pass through clamp unchanged, so non-finite values are replaced first.
  if (!std::isfinite(value)) value = left;
  // clamp needs ordered bounds, so a reversed range such as 10 to 0 becomes 0 to 10.
  const float low = std::min(left, right), high = std::max(left, right);
  value = std::clamp(value, low, high);
  GuiSystem* gui = Pass();
  // Clamping is already done, so the result is in range even when nothing is drawn.
  if (!gui) return value;
  const std::string id = WidgetId(*gui, "slider");
  BeginWidget(*gui, id, position);
  ImGui::SetNextItemWidth(position.width);
  ImGui::SliderFloat(id.c_str(), &value, low, high, "", ImGuiSliderFlags_AlwaysClamp);
  EndWidget(*gui);
  return value;
}

Vector2 Gui::BeginScrollView(Rect position, Vector2 scrollPosition, Rect content) {
  GuiSystem* gui = Pass();
  if (!gui) return scrollPosition;
  const std::string id = WidgetId(*gui, "scroll");
  const ImVec2 size(std::max(position.width, 1.0f), std::max(position.height, 1.0f));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  // The content's far edges set the scrollable extent, so an offset of the content rectangle
  // counts towards it.
  const ImVec2 contentSize(std::max(content.XMax(), 0.0f), std::max(content.YMax(), 0.0f));
  ImGui::SetNextWindowContentSize(contentSize);
  if (gui->OpenScrollViews() > 0) {
    ImGui::SetCursorPos(ImVec2(position.x, position.y));
    ImGui::BeginChild(id.c_str(), size, false, ImGuiWindowFlags_HorizontalScrollbar);
  } else {
    ImGui::SetNextWindowPos(ImVec2(position.x, position.y));
    ImGui::SetNextWindowSize(size);
    ImGui::Begin(id.c_str(), nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_HorizontalScrollbar);
  }
  ImGui::PopStyleVar();
  // Raised after the window is opened, so later widgets become its children. EndScrollView lowers
  // it before testing: an outermost view goes 0, 1, 0 and closes with End, a nested one 1, 2, 1
  // and closes with EndChild.
  ++gui->OpenScrollViews();
  // The caller owns the scroll position. When it hands back what it was given last frame,
  // the wheel and the scrollbar have the say; any other value is a jump the caller asked for.
  ImGuiStorage* storage = ImGui::GetStateStorage();
  // State storage belongs to the current window, so a scroll view remembers its own last position.
  const ImGuiID lastX = ImGui::GetID("lastX"), lastY = ImGui::GetID("lastY");
  // The default of -1 differs from a starting position of 0, so a first call with 0 is treated as
  // a jump.
  const bool unchanged = storage->GetFloat(lastX, -1.0f) == scrollPosition.x &&
                         storage->GetFloat(lastY, -1.0f) == scrollPosition.y;
  if (!unchanged) {
    // Content 500 wide in a view of 200 can scroll by 300, so a request for 400 becomes 300.
    const float maxX = std::max(contentSize.x - size.x, 0.0f), maxY = std::max(contentSize.y - size.y, 0.0f);
    scrollPosition.x = std::isfinite(scrollPosition.x) ? std::clamp(scrollPosition.x, 0.0f, maxX) : 0.0f;
    scrollPosition.y = std::isfinite(scrollPosition.y) ? std::clamp(scrollPosition.y, 0.0f, maxY) : 0.0f;
    ImGui::SetScrollX(scrollPosition.x);
    ImGui::SetScrollY(scrollPosition.y);
  } else {
    // If 120 was returned last frame and the wheel moved the view to 150, passing 120 again yields
    // 150.
    scrollPosition = {ImGui::GetScrollX(), ImGui::GetScrollY()};
  }
  // Stores exactly what is returned, which is why next frame's comparison can use plain equality.
  // A caller that keeps its own unclamped value is seen as jumping again.
  storage->SetFloat(lastX, scrollPosition.x);
  storage->SetFloat(lastY, scrollPosition.y);
  return scrollPosition;
}

void Gui::EndScrollView() {
  GuiSystem* gui = Pass();
  if (!gui) return;
  // ImGui's own End calls must match a Begin, so a surplus call is logged and stops here.
  if (gui->OpenScrollViews() <= 0) {
    Log::Error("GUI: EndScrollView without a BeginScrollView");
    return;
  }
  --gui->OpenScrollViews();
  if (gui->OpenScrollViews() > 0) ImGui::EndChild();
  else ImGui::End();
}

}  // namespace Engine
