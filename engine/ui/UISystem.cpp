/*
 * Tracks the canvases and raycasters of a runtime and turns changes to their transforms into
 * layout work. Rebuild is the center: it sizes the root canvases, converts queued transform moves
 * into dirty marks, lays out the marked roots and then refreshes the selectables. Layout itself
 * moves transforms, so LayOut drains the same queue after each pass to learn whether another is
 * needed. Registered entries can go null, and the code that walks the lists checks for that.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DeviceInputSource.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIPainter.h"

namespace Engine::UI {

UISystem::UISystem() : _device(std::make_shared<DeviceInputSource>()) {
  Runtime& runtime = Runtime::Current();
  // Both handlers capture this, so the system has to stay alive for as long as the runtime can
  // call them.
  runtime.AddStageHandler(FrameOrder::kUiLayoutAfterInput, [this] { Rebuild(); });
  runtime.AddStageHandler(FrameOrder::kUiLayoutBeforeDrawing, [this] { Rebuild(); });
  UIPainter::Install();
}

UISystem& UISystem::Get() { return Runtime::Current().GetSystem<UISystem>(); }

void UISystem::RegisterCanvas(Canvas* canvas) {
  std::erase_if(_canvases, [](const Ref<Canvas>& c) { return !c; });
  for (const auto& c : _canvases)
    if (c.Get() == canvas) return;
  // The number is given on registration, so a canvas that was unregistered and comes back gets a
  // higher one and sorts after peers with the same sorting order.
  canvas->_renderOrder = _nextRenderOrder++;
  _canvases.emplace_back(canvas);
}

void UISystem::UnregisterCanvas(Canvas* canvas) {
  std::erase_if(_canvases, [&](const Ref<Canvas>& c) { return !c || c.Get() == canvas; });
}

std::vector<Canvas*> UISystem::RootCanvasesInDrawOrder() const {
  std::vector<Canvas*> roots;
  for (const auto& c : _canvases)
    if (c && c->IsActiveAndEnabled() && c->IsRootCanvas()) roots.push_back(c.Get());
  if (roots.size() < 2) return roots;  // the usual single window: nothing to order
  // Each canvas's place is read once: a canvas's mode and order look up its parents, and the
  // sort runs twice a frame over every panel of the scene.
  struct Place {
    bool overlay;  // overlays over the scene
    int sortingOrder;
    int renderOrder;
    Canvas* canvas;
  };
  std::vector<Place> places;
  places.reserve(roots.size());
  for (Canvas* canvas : roots)
    places.push_back({canvas->IsOverlay(), canvas->SortingOrder(), canvas->RenderOrder(), canvas});
  // False sorts before true, so an overlay with order -5 still comes after a non-overlay with
  // order 100. Render order settles what remains equal.
  std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
    return std::tie(a.overlay, a.sortingOrder, a.renderOrder) < std::tie(b.overlay, b.sortingOrder, b.renderOrder);
  });
  for (std::size_t i = 0; i < places.size(); ++i) roots[i] = places[i].canvas;
  return roots;
}

void UISystem::RegisterRaycaster(BaseRaycaster* raycaster) {
  for (const auto& r : _raycasters)
    if (r.Get() == raycaster) return;
  _raycasters.emplace_back(raycaster);
}

void UISystem::UnregisterRaycaster(BaseRaycaster* raycaster) {
  std::erase_if(_raycasters, [&](const Ref<BaseRaycaster>& r) { return !r || r.Get() == raycaster; });
}

std::vector<BaseRaycaster*> UISystem::Raycasters() const {
  std::vector<BaseRaycaster*> out;
  for (const auto& r : _raycasters)
    if (r && r->IsActiveAndEnabled()) out.push_back(r.Get());
  return out;
}

std::vector<UIInputSource*> UISystem::Sources() const {
  std::vector<UIInputSource*> out;
  // The pointers are borrowed: replacing the device source can invalidate the first, so callers
  // should not keep the list.
  if (_device) out.push_back(_device.get());
  out.push_back(_scripted.get());
  return out;
}

void UISystem::Rebuild() {
  if (_rebuilding) return;  // a layout callback asked for another pass
  _rebuilding = true;
  try {
    const std::vector<Canvas*> roots = RootCanvasesInDrawOrder();
    // Screen changes reach the canvases through their sizes; a safe area fitter reads the
    // screen itself.
    const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const Rect safeArea = Screen::SafeArea();
    // The stored screen starts at (-1, -1), so the first rebuild counts as a change and marks
    // every root.
    const bool screenChanged = screen != _screen || !(safeArea == _safeArea);
    _screen = screen;
    _safeArea = safeArea;
    for (Canvas* canvas : roots) {
      if (auto* scaler = canvas->GetGameObject()->GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
        scaler->Apply();
      canvas->UpdateRootRect();
      // A canvas that was not a root at the last rebuild, being new, disabled or nested, needs a
      // layout even if nothing in it moved.
      if (screenChanged || !canvas->_laidOutAsRoot) canvas->SetLayoutDirty();
    }
    // Runs after the roots are sized, so moves caused by that are included, and before the dirty
    // marks are read below.
    MarkMovedTrees();
    // Cleared on all canvases, not just the roots, so one that stops being a root is marked again
    // when it returns.
    for (const auto& c : _canvases)
      if (c) c->_laidOutAsRoot = false;
    for (Canvas* canvas : roots) {
      canvas->_laidOutAsRoot = true;
      if (canvas->LayoutDirty()) LayOut(canvas);
    }
    for (Selectable* selectable : Selectable::AllSelectables()) selectable->RefreshVisualState();
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::UnknownException("a UI layout rebuild");
  }
  // Reached after an exception too, since both handlers fall through to it. Otherwise one failed
  // layout would block every later rebuild.
  _rebuilding = false;
}

void UISystem::LayOut(Canvas* canvas) {
  ++_layoutBuilds;
  for (int pass = 0; pass < kMaxLayoutPasses && canvas->LayoutDirty(); ++pass) {
    // Cleared before the pass, so a mark set during it survives and triggers the next one.
    canvas->_layoutDirty = false;
    LayoutRebuilder::Rebuild(RectTransform::Ensure(canvas->GetGameObject()), canvas->GetInstanceID());
    MarkMovedTrees();  // what this pass moved: marks the canvas again until its layout settles
  }
  // A tree that is still moving after three passes is dropped for now, which bounds the cost of
  // layouts that never settle.
  canvas->_layoutDirty = false;
}

void UISystem::MarkMovedTrees() {
  _moved.Drain([this](Transform* moved) {
    const GameObject* go = moved->GetGameObject();
    Canvas* root = FindRootCanvas(go);
    // A root canvas's own pose (which the pass sets) is not part of its layout.
    if (root && root->GetTransform() != moved) root->SetLayoutDirty();
    // A rectangle moved from canvas A to canvas B marks B above and A here, because A's layout has
    // to close the gap. A tree id of 0 means there is no earlier canvas to mark.
    if (RectTransform* rt = RectTransform::Of(go); rt && rt->_layoutTree != 0)
      if (Canvas* before = RegisteredCanvas(rt->_layoutTree); before && before != root) before->SetLayoutDirty();
  });
}

// Looking up by id rather than by a stored pointer gives null when the earlier canvas is gone or
// unregistered.
Canvas* UISystem::RegisteredCanvas(int instanceId) const {
  for (const auto& c : _canvases)
    if (c && c->GetInstanceID() == instanceId) return c.Get();
  return nullptr;
}

}  // namespace Engine::UI
