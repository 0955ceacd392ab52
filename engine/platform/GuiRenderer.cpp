/*
 * Draws the debug GUI over a game window by hooking ImGui's OpenGL 3 renderer to the window's
 * overlay. _window is set only while the renderer is running, and so tells Detach whether there is
 * anything to undo.
 */
#include "engine/platform/GuiRenderer.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/gui/GuiSystem.h"
#include "engine/render/GameWindow.h"

namespace Engine::Platform {

GuiRenderer::~GuiRenderer() { Detach(); }

bool GuiRenderer::Attach(GameWindow& window) {
  // Attaching again first drops the old hook and GL objects, so the overlay is not drawn twice.
  Detach();
  GuiSystem& gui = GuiSystem::Current();
  ImGui::SetCurrentContext(gui.Context());
  if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
    Log::Error("Debug GUI: the OpenGL 3 renderer cannot start; the overlays stay hidden");
    return false;
  }
  // The font atlas gets its texture now, so the first frame's draw lists already point at it.
  if (!ImGui_ImplOpenGL3_CreateDeviceObjects()) {
    // Init already succeeded, and Detach will do nothing while _window is null, so it is undone
    // here.
    ImGui_ImplOpenGL3_Shutdown();
    Log::Error("Debug GUI: cannot make the renderer's shaders or font texture; the overlays stay hidden");
    return false;
  }
  _window = &window;
  window.DrawingOverlay().Add(Delegate<void()>(this, &GuiRenderer::Draw));
  return true;
}

void GuiRenderer::Detach() {
  if (!_window) return;
  _window->DrawingOverlay().RemoveTarget(this);
  _window = nullptr;
  if (Runtime* runtime = Runtime::CurrentOrNull())
    if (GuiSystem* gui = runtime->FindSystem<GuiSystem>()) {
      // ImGui's shutdown works on the current context, so it needs the GUI system that holds it.
      ImGui::SetCurrentContext(gui->Context());
      ImGui_ImplOpenGL3_Shutdown();
    }
}

void GuiRenderer::Draw() {
  GuiSystem* gui = Runtime::Current().FindSystem<GuiSystem>();
  if (!gui) return;
  ImDrawData* data = gui->DrawData();  // also makes the GUI's context current
  if (data) ImGui_ImplOpenGL3_RenderDrawData(data);
}

}  // namespace Engine::Platform
