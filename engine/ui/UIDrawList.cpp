/*
 * Walks the hierarchy under each root canvas, keeps the graphics that can be seen and sorts them
 * into paint order. The clip rectangle is handed down by value, so a mask affects its descendants
 * and not its siblings, while one depth counter runs through the whole walk of a root. The sort
 * keys are dropped once the order is settled.
 */
#include "engine/ui/UIDrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {

namespace {

struct Pending {
  UIDrawItem item;
  int group = 0;  // a root canvas's place, or an overriding canvas's own
  int sortingOrder = 0;
  int renderOrder = 0;
  int depth = 0;
};

// Rectangles that only touch do not intersect: x ranges 0 to 10 and 10 to 20 give width 0 and
// false. The inputs are copies, so `out` may be one of the rectangles passed in.
bool Intersect(Rect a, Rect b, Rect& out) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
  out = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  return x1 > x0 && y1 > y0;
}

void Visit(Transform* t, bool clipped, Rect clip, IUICamera* camera, int& depth, std::vector<Pending>& out) {
  GameObject* go = t->GetGameObject();
  // Returning here skips the whole branch, children included.
  if (!go->ActiveInHierarchy()) return;
  auto* mask = go->GetComponent<Mask>();
  const bool maskActive = mask && mask->Enabled();
  for (Graphic* graphic : go->GetComponents<Graphic>()) {
    if (!graphic->IsActiveAndEnabled()) continue;
    // A hidden mask graphic is not drawn, but the mask still clips the children further down.
    if (maskActive && !mask->ShowMaskGraphic()) continue;
    Canvas* canvas = graphic->GetCanvas();
    if (!canvas) continue;
    RectTransform* rt = graphic->GetRectTransform();
    Pending p;
    p.item.graphic = graphic;
    p.item.canvas = canvas;
    p.item.worldCorners = rt->GetWorldCorners();
    p.item.color = graphic->EffectiveColor();
    p.item.camera = camera;
    p.item.clipped = clipped;
    p.item.clipRect = clip;
    p.item.sortingOrder = canvas->SortingOrder();
    if (clipped) {
      Rect visible;
      // The clip here comes from the ancestors alone; this object's own mask is added after the
      // loop and does not cut its own graphics.
      if (!Intersect(RectTransformUtility::ScreenRect(rt, camera), clip, visible)) continue;
    }
    Canvas* ordering = canvas->OverrideSorting() ? canvas : canvas->RootCanvas();
    p.sortingOrder = canvas->SortingOrder();
    // A nested canvas that does not override takes its root's render order, so where sorting
    // orders are equal its graphics fall among the root's by depth.
    p.renderOrder = ordering->RenderOrder();
    // Parents are numbered before their children, so children paint over them.
    p.depth = depth++;
    out.push_back(p);
  }
  const bool rectMask = [&] {
    auto* m = go->GetComponent<RectMask2D>();
    return m && m->Enabled();
  }();
  if (maskActive || rectMask) {
    RectTransform* rt = RectTransform::Ensure(go);
    Rect own = RectTransformUtility::ScreenRect(rt, camera);
    if (rectMask && !maskActive) {
      // Padding is left, bottom, right, top: a 100 by 50 rectangle at (0, 0) with padding (10, 5,
      // 10, 5) becomes 80 by 40 at (10, 5).
      const Vector4 pad = go->GetComponent<RectMask2D>()->Padding();
      own = {own.x + pad.x, own.y + pad.y, own.width - pad.x - pad.z, own.height - pad.y - pad.w};
    }
    // Nested masks can only narrow the clip. The result may be ignored, because an empty overlap
    // leaves a clip of no width or height, which every graphic below then fails to intersect.
    if (clipped) Intersect(clip, own, clip);
    else clip = own;
    clipped = true;
  }
  for (Transform* child : t->Children()) Visit(child, clipped, clip, camera, depth, out);
}

}  // namespace

std::vector<UIDrawItem> UIDrawList::Collect() {
  std::vector<Pending> pending;
  const std::vector<Canvas*> roots = UISystem::Get().RootCanvasesInDrawOrder();
  for (std::size_t i = 0; i < roots.size(); ++i) {
    int depth = 0;
    std::vector<Pending> items;
    Visit(roots[i]->GetTransform(), false, Rect{}, roots[i]->EventCamera(), depth, items);
    for (Pending& p : items) p.group = static_cast<int>(i);
    pending.insert(pending.end(), items.begin(), items.end());
  }
  // Within a root canvas, overriding nested canvases move by their own order.
  std::stable_sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
    // The root's place comes first, so an overriding canvas with order 5 in root 0 paints after
    // that root's graphics of order 0, yet before everything in root 1.
    if (a.group != b.group) return a.group < b.group;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.renderOrder != b.renderOrder) return a.renderOrder < b.renderOrder;
    return a.depth < b.depth;
  });
  std::vector<UIDrawItem> out;
  out.reserve(pending.size());
  for (const Pending& p : pending) out.push_back(p.item);
  return out;
}

}  // namespace Engine::UI
