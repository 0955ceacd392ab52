/*
 * Runs one Dear ImGui frame per runtime step. The constructor hooks RunFrame into the kDebugGui
 * stage, where it feeds polled input, calls the handlers in order and renders the draw lists that
 * DrawData later returns. RunFrame and DrawData select this system's context first, because
 * ImGui's current context is global.
 */
#include "engine/gui/GuiSystem.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Engine {
namespace {

void LogRecovery(void*, const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof(text), format, args);
  va_end(args);
  Log::Warning(std::string("GUI: recovered from ") + text);
}

}  // namespace

GuiSystem::GuiSystem() : _context(ImGui::CreateContext()) {
  ImGui::SetCurrentContext(_context);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no layout file: overlays place themselves every frame
  io.LogFilename = nullptr;
  io.Fonts->AddFontDefault();
  io.Fonts->Build();
  ImGui::StyleColorsDark();
  _stageHandler = Runtime::Current().AddStageHandler(FrameOrder::kDebugGui, [this] { RunFrame(); });
}

GuiSystem::~GuiSystem() {
  // The stage handler captures this, so it must be unhooked before the object goes.
  if (auto* runtime = Runtime::CurrentOrNull()) runtime->RemoveStageHandler(_stageHandler);
  ImGui::DestroyContext(_context);
}

GuiSystem& GuiSystem::Current() { return Runtime::Current().GetSystem<GuiSystem>(); }

int GuiSystem::AddHandler(std::function<void()> handler) {
  _handlers.push_back({_nextHandlerId, std::move(handler)});
  return _nextHandlerId++;
}

// Only empties the callable, so a handler may remove itself or another while RunFrame is looping;
// the next RunFrame erases the entry.
void GuiSystem::RemoveHandler(int id) {
  for (auto& h : _handlers)
    if (h.id == id) h.call = nullptr;
}

ImDrawData* GuiSystem::DrawData() const {
  ImGui::SetCurrentContext(_context);
  return _hasDrawData ? ImGui::GetDrawData() : nullptr;
}

void GuiSystem::FeedInput() {
  ImGuiIO& io = ImGui::GetIO();
  const float width = static_cast<float>(std::max(1, Screen::Width()));
  const float height = static_cast<float>(std::max(1, Screen::Height()));
  io.DisplaySize = ImVec2(width, height);
  // ImGui needs a positive time step, so a zero delta is raised to 0.1 ms.
  io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 1e-4f);
  // The polled input counts y up from the bottom; the GUI counts it down from the top.
  const Vector3 mouse = Input::MousePosition();
  // On a 480 px high screen, a polled y of 380 becomes 100.
  io.MousePos = ImVec2(mouse.x, height - mouse.y);
  for (int b = 0; b < 3; ++b) io.MouseDown[b] = Input::GetMouseButton(b);
  io.MouseWheel = Input::MouseScrollDelta().y;
  io.MouseWheelH = Input::MouseScrollDelta().x;
}

void GuiSystem::RunFrame() {
  ImGui::SetCurrentContext(_context);
  FeedInput();
  ImGui::NewFrame();
  _inFrame = true;
  _nextWidgetId = 0;
  std::erase_if(_handlers, [](const Handler& h) { return !h.call; });
  // Fixed before the loop, so a handler added during this pass first runs in the next frame.
  const std::size_t count = _handlers.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A handler that ran earlier in this pass may have removed this one.
    if (!_handlers[i].call) continue;
    auto call = _handlers[i].call;  // a copy: a handler may add handlers
    try {
      call();
    } catch (const std::exception& e) {
      Log::Exception(e);
    } catch (...) {
      Log::Error("GUI: a handler threw a non-standard exception");
    }
    // A handler that left windows open (by an exception or a missing End) is closed here.
    ImGui::ErrorCheckEndFrameRecover(&LogRecovery);
    // Recovery has closed the windows, so the count must not carry over to the next handler.
    _openScrollViews = 0;
  }
  _inFrame = false;
  ImGui::Render();
  _hasDrawData = true;
}

}  // namespace Engine
