#pragma once
// ScrollRect: moves its content inside a viewport by dragging, the scroll wheel, its
// scrollbars or normalizedPosition (0 = left / bottom edge of the content in view, 1 =
// right / top). Movement types: Unrestricted; Clamped (the content never leaves the
// viewport's edges); Elastic (it may be pulled past them with growing resistance and springs
// back within `elasticity` seconds). With inertia the content keeps the release velocity,
// decaying by decelerationRate per second. Motion runs on unscaled time in LateUpdate.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

class Scrollbar;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* Content() const { return _content.Get(); }
  void SetContent(RectTransform* content) { _content = content; }
  RectTransform* Viewport() const { return _viewport.Get(); }
  void SetViewport(RectTransform* viewport) { _viewport = viewport; }
  bool Horizontal() const { return _horizontal; }
  void SetHorizontal(bool value) { _horizontal = value; }
  bool Vertical() const { return _vertical; }
  void SetVertical(bool value) { _vertical = value; }
  MovementType GetMovementType() const { return _movementType; }
  void SetMovementType(MovementType type) { _movementType = type; }
  float Elasticity() const { return _elasticity; }
  bool Inertia() const { return _inertia; }
  void SetInertia(bool value) { _inertia = value; }
  float DecelerationRate() const { return _decelerationRate; }
  void SetDecelerationRate(float rate) { _decelerationRate = rate; }
  float ScrollSensitivity() const { return _scrollSensitivity; }
  void SetScrollSensitivity(float value) { _scrollSensitivity = value; }
  Scrollbar* HorizontalScrollbar() const { return _horizontalScrollbar.Get(); }
  void SetHorizontalScrollbar(Scrollbar* scrollbar);
  Scrollbar* VerticalScrollbar() const { return _verticalScrollbar.Get(); }
  void SetVerticalScrollbar(Scrollbar* scrollbar);
  Vector2 Velocity() const { return _velocity; }
  void SetVelocity(Vector2 velocity) { _velocity = velocity; }
  void StopMovement() { _velocity = {0, 0}; }
  Event<Vector2>& OnValueChanged() { return _onValueChanged; }

  Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

 protected:
  unsigned Callbacks() const override { return kLateUpdate; }
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Bounds {
    Vector2 min{0, 0}, max{0, 0};
    Vector2 Size() const { return max - min; }
  };
  RectTransform* ViewRect() const;
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;  // in the viewport's space, grown to the view where smaller
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedPositionOnAxis(float value, int axis);
  void UpdateScrollbars();
  float NormalizedOnAxis(int axis) const;

  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  bool _horizontal = true;
  bool _vertical = true;
  MovementType _movementType = MovementType::Elastic;
  float _elasticity = 0.1f;  // s
  bool _inertia = true;
  float _decelerationRate = 0.135f;  // velocity kept after one second
  float _scrollSensitivity = 1.0f;
  Ref<Scrollbar> _horizontalScrollbar;
  Ref<Scrollbar> _verticalScrollbar;
  Event<Vector2> _onValueChanged;

  Vector2 _velocity{0, 0};
  bool _dragging = false;
  Vector2 _pointerStartLocal{0, 0};
  Vector2 _contentStartPosition{0, 0};
  Vector2 _previousPosition{0, 0};
  Vector2 _lastNormalized{-1, -1};
  bool _updatingScrollbars = false;
  Delegate<void(float)> _horizontalHandler, _verticalHandler;

  static const bool registered;
};

}  // namespace Engine::UI
