#pragma once
// RectTransform: the rectangle of a UI object, kept beside the object's Transform.
//
// The Transform stays the one holder of the pose: the rectangle's anchored position is not
// stored but read from the Transform's local position (x, y), measured from the point the
// anchors and pivot pick in the parent's rectangle. Setters write that local position, so
// moving the Transform directly moves the rectangle too. When a rectangle's size, anchors
// or pivot change, every descendant keeps its anchored position (its local position follows
// the parent's new rectangle), which is what makes stretched children follow their parent.
//
// A new rect transform starts at anchored position 0 (its first use or Awake moves the
// Transform there), so UI objects are placed by anchored position, not by a local position
// given before. Re-parenting keeps the Transform's pose (and so may change the anchored
// position); set the anchored position again after it when it must stay.
//
// Coordinates: local rectangles are relative to the pivot, x right and y up. Under a
// screen-space overlay canvas the world coordinates are screen pixels (origin bottom-left).
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/ui/LayoutParts.h"

namespace Engine::UI {

class RectTransform final : public Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  // The object's rect transform; one is added when missing.
  static RectTransform* Ensure(GameObject* object);
  // Found through the object's transform, which keeps it (see Transform::Extension).
  static RectTransform* Of(const GameObject* object);

  Vector2 AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 value);
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 value);
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 value);
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 value);
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 value);
  Vector2 OffsetMin() const;  // lower-left corner relative to the lower-left anchor
  void SetOffsetMin(Vector2 value);
  Vector2 OffsetMax() const;  // upper-right corner relative to the upper-right anchor
  void SetOffsetMax(Vector2 value);

  // The rectangle in local space (relative to the pivot).
  Rect GetRect() const;
  float Width() const { return GetRect().width; }
  float Height() const { return GetRect().height; }
  Vector2 Size() const { return GetRect().Size(); }
  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;
  Vector3 WorldCenter() const;

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one parent edge and places the rectangle at an inset from it.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Fills the parent: anchors 0..1, no offsets.
  void Stretch();

  RectTransform* ParentRect() const;
  // The parent's rectangle, or an empty one at the origin for a root.
  Rect ParentRectangle() const;

  // The layout elements and controllers on this object.
  const LayoutParts& Parts() const;

  // Transform's reparent keeper: a rectangle tree keeps its anchored positions across a change
  // of parent (the root's only when the local pose is kept), as in its data.
  static void KeepPlacementOnReparent(Transform& transform, bool worldPositionStays,
                                      const std::function<void()>& reparent);

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void Awake() override { EnsurePlaced(); }
  // A rectangle coming or going changes its parent's layout.
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UISystem;
  friend class LayoutRebuilder;
  void EnsurePlaced() const;
  Vector2 AnchorReference() const;  // the anchored position's origin in parent space
  void SetLocalXY(Vector2 xy);
  template <typename F>
  void ChangeShape(F&& change);
  // Runs a change while the rectangles at and below `root` keep their anchored positions
  // (below it only, with keepRoot false).
  template <typename F>
  static void KeepAnchoredPositions(Transform* root, bool keepRoot, F&& change);

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta{100, 100};
  mutable bool _placed = false;
  mutable LayoutParts _parts;
  int _layoutTree = 0;  // instance id of the canvas whose layout pass placed it last

  static const bool registered;
};

}  // namespace Engine::UI
