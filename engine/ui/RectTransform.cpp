/*
 * Computes rectangles from anchors, pivot and size delta against the parent's rectangle, walking
 * up the ancestors on each query rather than caching sizes. The position lives in the Transform,
 * so a change of shape or parent would alter the anchored positions read from it; such changes go
 * through KeepAnchoredPositions, which records them, runs the change and writes them back.
 * ChangeShape and the reparent keeper then mark the layout dirty. The offset setters work through
 * SetSizeDelta and SetAnchoredPosition.
 */
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ReparentKeeper.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/LayoutDirty.h"

namespace Engine::UI {

RectTransform* RectTransform::Ensure(GameObject* object) {
  if (!object) return nullptr;
  if (auto* rt = Of(object)) return rt;
  auto* rt = object->AddComponent<RectTransform>();
  rt->EnsurePlaced();
  return rt;
}

// Puts the Transform on the anchor reference, which is anchored position 0, and does so once.
// Const readers call it too, so the flag is mutable and the pose is written through a cast.
void RectTransform::EnsurePlaced() const {
  if (_placed) return;
  _placed = true;
  const_cast<RectTransform*>(this)->SetLocalXY(AnchorReference());
}

RectTransform* RectTransform::Of(const GameObject* object) {
  if (!object) return nullptr;
  Transform* t = object->GetTransform();
  // The cast is unchecked, so the extension must hold nothing but a RectTransform. One marked for
  // destruction is passed over and the object is searched instead.
  if (Component* kept = t->Extension(); kept && !kept->IsDestroyRequested()) return static_cast<RectTransform*>(kept);
  auto* rt = object->GetComponent<RectTransform>();
  if (rt) t->SetExtension(rt);
  return rt;
}

RectTransform* RectTransform::ParentRect() const {
  Transform* parent = GetTransform()->Parent();
  return parent ? Of(parent->GetGameObject()) : nullptr;
}

const LayoutParts& RectTransform::Parts() const {
  _parts.Refresh(GetGameObject());
  return _parts;
}

void RectTransform::OnEnable() { MarkLayoutDirty(GetGameObject()); }
void RectTransform::OnDisable() { MarkLayoutDirty(GetGameObject()); }

Rect RectTransform::ParentRectangle() const {
  if (RectTransform* parent = ParentRect()) return parent->GetRect();
  return Rect{};
}

Rect RectTransform::GetRect() const {
  const Rect parent = ParentRectangle();
  // With a parent 400 wide, anchors 0 to 1 and a size delta of -10, the width is 390; a pivot of
  // 0.5 then puts x at -195.
  const Vector2 size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
  return Rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
  const Rect parent = ParentRectangle();
  // Stretched anchors give a span and the pivot picks the point in it: 0 to 1 with pivot 0.5 gives
  // 0.5.
  const Vector2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
  return Vector2{parent.x, parent.y} + parent.Size() * anchor;
}

Vector2 RectTransform::AnchoredPosition() const {
  EnsurePlaced();
  const Vector3 local = GetTransform()->LocalPosition();
  return Vector2{local.x, local.y} - AnchorReference();
}

void RectTransform::SetLocalXY(Vector2 xy) {
  Transform* t = GetTransform();
  const Vector3 local = t->LocalPosition();
  if (local.x != xy.x || local.y != xy.y) t->SetLocalPosition({xy.x, xy.y, local.z});
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  // Set so that a later EnsurePlaced does not move the rectangle back to anchored position 0.
  _placed = true;
  SetLocalXY(AnchorReference() + value);
}

// Positions are read before the change, since each depends on the parent's rectangle at that
// moment. Children are pushed in reverse so that they pop in sibling order, and objects without a
// rect transform are still walked through to reach their children.
template <typename F>
void RectTransform::KeepAnchoredPositions(Transform* root, bool keepRoot, F&& change) {
  std::vector<std::pair<RectTransform*, Vector2>> kept;
  std::vector<Transform*> stack{root};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    if (auto* rt = Of(t->GetGameObject()); rt && (keepRoot || t != root)) kept.emplace_back(rt, rt->AnchoredPosition());
    for (auto it = t->Children().rbegin(); it != t->Children().rend(); ++it) stack.push_back(*it);
  }
  change();
  for (auto& [rt, position] : kept) rt->SetAnchoredPosition(position);  // parents come first
}

// Runs a change of anchors, pivot or size while this rectangle and all its descendants keep
// their anchored positions.
template <typename F>
void RectTransform::ChangeShape(F&& change) {
  KeepAnchoredPositions(GetTransform(), true, std::forward<F>(change));
  MarkLayoutDirty(GetGameObject());
}

// A rectangle is placed relative to its parent's: a tree made at the top level (where the
// parent's rectangle is empty) and then parented under a canvas lays out as its data says.
// With worldPositionStays the root keeps its world position instead; its descendants still
// keep their anchored positions.
void RectTransform::KeepPlacementOnReparent(Transform& transform, bool worldPositionStays,
                                            const std::function<void()>& reparent) {
  RectTransform* rect = Of(transform.GetGameObject());
  if (!rect) {
    reparent();
    return;
  }
  // Restoring the root's anchored position would undo the kept world pose, so the root is left out
  // when worldPositionStays is set.
  KeepAnchoredPositions(&transform, !worldPositionStays, reparent);
  MarkLayoutDirty(transform.GetGameObject());
}

namespace {
// The comma expression lets a static initialiser install the keeper, with no explicit setup call.
const bool keepsPlacementOnReparent = (SetReparentKeeper(&RectTransform::KeepPlacementOnReparent), true);
}

void RectTransform::SetAnchorMin(Vector2 value) {
  if (value != _anchorMin) ChangeShape([&] { _anchorMin = value; });
}
void RectTransform::SetAnchorMax(Vector2 value) {
  if (value != _anchorMax) ChangeShape([&] { _anchorMax = value; });
}
void RectTransform::SetPivot(Vector2 value) {
  if (value != _pivot) ChangeShape([&] { _pivot = value; });
}
void RectTransform::SetSizeDelta(Vector2 value) {
  if (value != _sizeDelta) ChangeShape([&] { _sizeDelta = value; });
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + _sizeDelta * (Vector2{1, 1} - _pivot); }

// Moves the lower-left corner and leaves the upper-right one. From offsets 0 with pivot 0.5, a
// value of 5 gives size delta -5 and position 2.5, so OffsetMin is 2.5 + 2.5 = 5 and OffsetMax is
// 2.5 - 2.5 = 0.
void RectTransform::SetOffsetMin(Vector2 value) {
  const Vector2 offset = value - OffsetMin();
  const Vector2 position = AnchoredPosition() + offset * (Vector2{1, 1} - _pivot);
  SetSizeDelta(_sizeDelta - offset);
  SetAnchoredPosition(position);
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 offset = value - OffsetMax();
  const Vector2 position = AnchoredPosition() + offset * _pivot;
  SetSizeDelta(_sizeDelta + offset);
  SetAnchoredPosition(position);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = GetRect();
  return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.YMax(), 0}, Vector3{r.XMax(), r.YMax(), 0}, Vector3{r.XMax(), r.y, 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  auto corners = GetLocalCorners();
  const Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
  for (auto& c : corners) c = Vector3(m * Vector4(c, 1));
  return corners;
}

Vector3 RectTransform::WorldCenter() const {
  const Vector2 c = GetRect().Center();
  return GetTransform()->TransformPoint({c.x, c.y, 0});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  const Vector2 parentSize = ParentRectangle().Size();
  Vector2 delta = _sizeDelta;
  // The size delta holds what the anchor span does not supply: 300 in a parent of 400, stretched 0
  // to 1, gives -100.
  delta[i] = size - parentSize[i] * (_anchorMax[i] - _anchorMin[i]);
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  const float anchor = end ? 1.0f : 0.0f;
  Vector2 anchorMin = _anchorMin, anchorMax = _anchorMax, sizeDelta = _sizeDelta;
  Vector2 position = AnchoredPosition();
  anchorMin[axis] = anchor;
  anchorMax[axis] = anchor;
  sizeDelta[axis] = size;
  // For the right edge with inset 10, size 100 and pivot 0.5, the position is -10 - 50 = -60, so
  // that edge lands at -60 + 50 = -10.
  position[axis] = end ? -inset - size * (1 - _pivot[axis]) : inset + size * _pivot[axis];
  if (anchorMin != _anchorMin || anchorMax != _anchorMax || sizeDelta != _sizeDelta)
    ChangeShape([&] {
      _anchorMin = anchorMin;
      _anchorMax = anchorMax;
      _sizeDelta = sizeDelta;
    });
  // ChangeShape puts the old position back, so the new one has to be written after it.
  SetAnchoredPosition(position);
}

void RectTransform::Stretch() {
  if (_anchorMin != Vector2{0, 0} || _anchorMax != Vector2{1, 1} || _sizeDelta != Vector2{0, 0})
    ChangeShape([&] {
      _anchorMin = {0, 0};
      _anchorMax = {1, 1};
      _sizeDelta = {0, 0};
    });
  SetAnchoredPosition({0, 0});
}

}  // namespace Engine::UI
