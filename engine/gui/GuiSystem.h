#pragma once
// GuiSystem: the immediate-mode GUI of the debug overlays, one Dear ImGui context per
// runtime. Every frame, at the Render stage before drawing, it starts a GUI frame (display
// size from Screen, delta from the unscaled clock, mouse from the polled input), runs the
// GUI handlers (each overlay's drawing code, calling Gui::Button and the like), and ends
// the frame. Headless runs stop there; a window draws DrawData() afterwards.
//
// A handler is called once per frame, in the order handlers were added; an exception is
// logged and the GUI's half-open windows are closed, so one bad overlay never breaks the
// others.
#include <functional>
#include <vector>

#include "engine/core/Runtime.h"

struct ImGuiContext;
struct ImDrawData;

namespace Engine {

class GuiSystem : public RuntimeSystem {
 public:
  GuiSystem();
  ~GuiSystem() override;
  GuiSystem(const GuiSystem&) = delete;
  GuiSystem& operator=(const GuiSystem&) = delete;

  static GuiSystem& Current();

  int AddHandler(std::function<void()> handler);
  void RemoveHandler(int id);

  // The last ended frame's draw lists; null before the first frame.
  ImDrawData* DrawData() const;
  ImGuiContext* Context() const { return _context; }
  bool InFrame() const { return _inFrame; }
  // A fresh id for the next widget of this frame: widgets keep their state across frames
  // by drawing in the same order.
  int NextWidgetId() { return _nextWidgetId++; }
  // Scroll views the running handler has open; reset after every handler.
  int& OpenScrollViews() { return _openScrollViews; }

  // The GUI pass; the runtime calls it every frame.
  void RunFrame();

 private:
  void FeedInput();

  ImGuiContext* _context = nullptr;
  struct Handler {
    int id;
    std::function<void()> call;
  };
  std::vector<Handler> _handlers;
  int _nextHandlerId = 1;
  int _nextWidgetId = 0;
  int _openScrollViews = 0;
  bool _inFrame = false;
  bool _hasDrawData = false;
  int _stageHandler = 0;
};

}  // namespace Engine
