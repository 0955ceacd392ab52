#pragma once
// UISystem: the UI state of one runtime: enabled canvases and raycasters, the input sources
// the event system reads, and the layout pass.
//
// The layout pass runs twice a frame: at the end of the Input stage (so pointer events in
// Update see this frame's screen and rectangles) and at the start of the Render stage (so
// painters see what Update changed). It sizes root canvases to the screen, runs the layout
// groups and fitters of the canvases whose trees changed since they were last laid out (see
// LayoutDirty.h), and refreshes the visual state of selectables. A tree whose layout moves
// what the layout reads is laid out again at once, up to kMaxLayoutPasses times.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/TransformChangeQueue.h"
#include "engine/ui/ScriptedUIInput.h"

namespace Engine::UI {

class Canvas;
class BaseRaycaster;

class UISystem final : public RuntimeSystem {
 public:
  static constexpr int kMaxLayoutPasses = 3;

  UISystem();
  static UISystem& Get();

  void RegisterCanvas(Canvas* canvas);
  void UnregisterCanvas(Canvas* canvas);
  // Enabled root canvases in draw order: lowest sorting order first, ties by creation.
  std::vector<Canvas*> RootCanvasesInDrawOrder() const;

  void RegisterRaycaster(BaseRaycaster* raycaster);
  void UnregisterRaycaster(BaseRaycaster* raycaster);
  std::vector<BaseRaycaster*> Raycasters() const;

  // The source automation and tests drive; always read.
  ScriptedUIInput& Scripted() { return *_scripted; }
  // The device source, read besides the scripted one: the engine's input devices unless
  // replaced (null reads none).
  void SetDeviceSource(std::shared_ptr<UIInputSource> source) { _device = std::move(source); }
  std::vector<UIInputSource*> Sources() const;

  // A surface drawn above every canvas (a fullscreen ad) takes the pointers it covers:
  // raycasts at a point the blocker claims hit nothing, so no UI object is pressed,
  // clicked or hovered there. One blocker per runtime; an empty function removes it.
  void SetPointerBlocker(std::function<bool(Vector2)> blocks) { _pointerBlocker = std::move(blocks); }
  bool IsPointerBlocked(Vector2 screenPoint) const { return _pointerBlocker && _pointerBlocker(screenPoint); }

  void Rebuild();
  // How many times a canvas's tree has been laid out (by the layout pass or ForceUpdateCanvases).
  int LayoutBuilds() const { return _layoutBuilds; }

 private:
  // Marks the trees that the transforms moved since the last call are in, and the trees
  // they were laid out in before (a rectangle moved out of a canvas).
  void MarkMovedTrees();
  Canvas* RegisteredCanvas(int instanceId) const;
  void LayOut(Canvas* canvas);

  std::function<bool(Vector2)> _pointerBlocker;
  std::vector<Ref<Canvas>> _canvases;
  std::vector<Ref<BaseRaycaster>> _raycasters;
  std::shared_ptr<ScriptedUIInput> _scripted = std::make_shared<ScriptedUIInput>();
  std::shared_ptr<UIInputSource> _device;
  int _nextRenderOrder = 0;
  bool _rebuilding = false;
  TransformChangeQueue _moved;
  Vector2 _screen{-1, -1};
  Rect _safeArea{};
  int _layoutBuilds = 0;
};

}  // namespace Engine::UI
