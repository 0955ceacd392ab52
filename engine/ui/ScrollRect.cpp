/*
 * Scrolls by changing the content's anchored position, with the arithmetic done on bounds in the
 * viewport's space. Drag, wheel and inertia propose a position, CalculateOffset says how far it
 * would leave an edge uncovered, and SetContentAnchoredPosition applies it to the enabled axes.
 * LateUpdate springs, glides or measures velocity, then reports a changed normalized position.
 * Scrollbars are driven in both directions, with `_updatingScrollbars` breaking the loop.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace Engine::UI {

namespace {
constexpr float kEdgeSlack = 0.001f;  // canvas units: offsets smaller than this are no offset

// Turns an overshoot into the smaller distance shown, which nears viewSize but never reaches it.
// With a view of 100, an overshoot of 100 shows 1 - 1/1.55 of it, about 35.5.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / ((std::abs(overStretching) * 0.55f / viewSize) + 1)) * viewSize * Mathf::Sign(overStretching);
}
}  // namespace

RectTransform* ScrollRect::ViewRect() const {
  if (RectTransform* viewport = _viewport.Get()) return viewport;
  return RectTransform::Ensure(GetGameObject());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const Rect r = ViewRect()->GetRect();
  return {{r.x, r.y}, {r.XMax(), r.YMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* content = _content.Get();
  if (!content) return {};
  // Starts inside out so that the first corner sets both ends.
  Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  const Transform* view = ViewRect()->GetTransform();
  for (const Vector3& corner : content->GetWorldCorners()) {
    const Vector3 local = view->InverseTransformPoint(corner);
    b.min = glm::min(b.min, Vector2{local.x, local.y});
    b.max = glm::max(b.max, Vector2{local.x, local.y});
  }
  const Bounds v = ViewBounds();
  const Vector2 pivot = content->Pivot();
  // Content smaller than the view is padded to its size, shared out by the pivot. With a view 100
  // high, content 40 high and pivot y 1, all 60 go below, so the content rests at the top with
  // nothing to scroll.
  for (int axis = 0; axis < 2; ++axis) {
    const float missing = v.Size()[axis] - b.Size()[axis];
    if (missing > 0) {
      b.min[axis] -= missing * pivot[axis];
      b.max[axis] += missing * (1 - pivot[axis]);
    }
  }
  return b;
}

// Returns the correction to add after moving the content by `delta` so that it covers the view
// again. With a view of 0..100, content at -50..100 and a delta of 60, the content would start at
// 10, so the offset is -10.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset{0, 0};
  if (_movementType == MovementType::Unrestricted || !_content) return offset;
  const Bounds v = ViewBounds();
  const Bounds c = ContentBounds();
  const bool enabled[2] = {_horizontal, _vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabled[axis]) continue;
    const float min = c.min[axis] + delta[axis];
    const float max = c.max[axis] + delta[axis];
    const float minOffset = v.min[axis] - min;
    const float maxOffset = v.max[axis] - max;
    // One branch is enough: the bounds are at least as large as the view, so both edges cannot be
    // uncovered at once.
    if (minOffset < -kEdgeSlack) offset[axis] = minOffset;
    else if (maxOffset > kEdgeSlack) offset[axis] = maxOffset;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* content = _content.Get();
  if (!content) return;
  const Vector2 current = content->AnchoredPosition();
  if (!_horizontal) position.x = current.x;
  if (!_vertical) position.y = current.y;
  if (position != current) content->SetAnchoredPosition(position);
  // Runs even when the position is unchanged, since the sizes may have changed.
  UpdateScrollbars();
}

float ScrollRect::NormalizedOnAxis(int axis) const {
  if (!_content) return 0;
  const Bounds v = ViewBounds();
  const Bounds c = ContentBounds();
  const float hidden = c.Size()[axis] - v.Size()[axis];
  // With nothing hidden there is no range to divide by, so the answer is just one end or the
  // other.
  if (hidden <= kEdgeSlack) return v.min[axis] > c.min[axis] ? 1.0f : 0.0f;
  // A view of 0..100 over content at -50..150 hides 100, of which 50 lie before the view, giving
  // 0.5.
  return (v.min[axis] - c.min[axis]) / hidden;
}

float ScrollRect::HorizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
float ScrollRect::VerticalNormalizedPosition() const { return NormalizedOnAxis(1); }

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedPositionOnAxis(position.x, 0);
  SetNormalizedPositionOnAxis(position.y, 1);
}

// The inverse of NormalizedOnAxis. With 100 hidden and a view starting at 0, a value of 0.25 puts
// the content's start at -25. Values outside 0..1 are not clamped here, and non-finite ones are
// ignored.
void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
  RectTransform* content = _content.Get();
  if (!content || !std::isfinite(value)) return;
  const Bounds v = ViewBounds();
  const Bounds c = ContentBounds();
  const float hidden = c.Size()[axis] - v.Size()[axis];
  const float targetMin = v.min[axis] - value * hidden;
  Vector2 position = content->AnchoredPosition();
  const float moved = targetMin - c.min[axis];
  if (std::abs(moved) > kEdgeSlack) {
    position[axis] += moved;
    content->SetAnchoredPosition(position);
    // Otherwise leftover inertia would carry the content away from the position just set.
    _velocity[axis] = 0;
  }
  UpdateScrollbars();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
  if (Scrollbar* old = _horizontalScrollbar.Get()) old->OnValueChanged().Remove(_horizontalHandler);
  _horizontalScrollbar = scrollbar;
  // While disabled, the handler is not added here because OnEnable adds it; doing both would
  // subscribe it twice.
  if (scrollbar && IsActiveAndEnabled()) scrollbar->OnValueChanged().Add(_horizontalHandler);
  UpdateScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
  if (Scrollbar* old = _verticalScrollbar.Get()) old->OnValueChanged().Remove(_verticalHandler);
  _verticalScrollbar = scrollbar;
  if (scrollbar && IsActiveAndEnabled()) scrollbar->OnValueChanged().Add(_verticalHandler);
  UpdateScrollbars();
}

void ScrollRect::UpdateScrollbars() {
  if (_updatingScrollbars || !_content) return;
  // While this is set, the handlers made in OnEnable ignore what the bars report, so writing to a
  // bar cannot scroll the content in turn.
  _updatingScrollbars = true;
  const Bounds v = ViewBounds();
  const Bounds c = ContentBounds();
  const Vector2 offset = CalculateOffset({0, 0});
  Scrollbar* bars[2] = {_horizontalScrollbar.Get(), _verticalScrollbar.Get()};
  for (int axis = 0; axis < 2; ++axis) {
    if (!bars[axis]) continue;
    // The handle is the visible share and shrinks when the content is pulled past an edge: a view
    // of 100 over content of 200 gives 0.5, and 0.4 with an offset of 20.
    const float size = c.Size()[axis] > 0 ? (v.Size()[axis] - std::abs(offset[axis])) / c.Size()[axis] : 1.0f;
    bars[axis]->SetSize(std::clamp(size, 0.0f, 1.0f));
    bars[axis]->SetValueWithoutNotify(NormalizedOnAxis(axis));
  }
  _updatingScrollbars = false;
}

void ScrollRect::OnEnable() {
  // The handlers are replaced on each enable, so OnDisable has to remove the old ones from the
  // bars first.
  _horizontalHandler = Delegate<void(float)>([this](float value) {
    if (!_updatingScrollbars) SetNormalizedPositionOnAxis(value, 0);
  });
  _verticalHandler = Delegate<void(float)>([this](float value) {
    if (!_updatingScrollbars) SetNormalizedPositionOnAxis(value, 1);
  });
  if (Scrollbar* h = _horizontalScrollbar.Get()) h->OnValueChanged().Add(_horizontalHandler);
  if (Scrollbar* v = _verticalScrollbar.Get()) v->OnValueChanged().Add(_verticalHandler);
  UpdateScrollbars();
}

void ScrollRect::OnDisable() {
  if (Scrollbar* h = _horizontalScrollbar.Get()) h->OnValueChanged().Remove(_horizontalHandler);
  if (Scrollbar* v = _verticalScrollbar.Get()) v->OnValueChanged().Remove(_verticalHandler);
  _dragging = false;
  _velocity = {0, 0};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // A press catches content that is still gliding.
  _velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !_content) return;
  // From the press point, so the content stays under the finger across the drag threshold.
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.pressPosition,
                                                                eventData.pressEventCamera, _pointerStartLocal))
    return;
  _contentStartPosition = _content->AnchoredPosition();
  // Set last, so that OnDrag runs only with both start points recorded. If the press point cannot
  // be mapped, the whole drag is ignored.
  _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!_dragging || eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !_content)
    return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.position,
                                                                eventData.pressEventCamera, local))
    return;
  // Measured from the start of the drag, not from the last event, so the elastic resistance does
  // not build up from one event to the next.
  Vector2 position = _contentStartPosition + (local - _pointerStartLocal);
  // CalculateOffset works from where the content is now, so it needs the difference from the
  // current position.
  const Vector2 offset = CalculateOffset(position - _content->AnchoredPosition());
  position += offset;
  // Adding the offset has put the content exactly on the edge. The offset points back inward, so
  // subtracting its damped size lets the content out again by a reduced amount.
  if (_movementType == MovementType::Elastic) {
    const Vector2 view = ViewBounds().Size();
    for (int axis = 0; axis < 2; ++axis)
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view[axis]);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // The velocity is kept for LateUpdate to continue with.
  _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!IsActiveAndEnabled() || !_content) return;
  Vector2 delta = eventData.scrollDelta;
  delta.y *= -1;  // wheel up shows what is above
  // With one axis enabled, the stronger wheel direction drives it, so a sideways wheel still
  // scrolls a vertical list.
  if (_vertical && !_horizontal) {
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (_horizontal && !_vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = _content->AnchoredPosition() + delta * _scrollSensitivity;
  // Elastic content may pass the edge here; LateUpdate then springs it back.
  if (_movementType == MovementType::Clamped) position += CalculateOffset(position - _content->AnchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  RectTransform* content = _content.Get();
  if (!content) return;
  const float dt = Time::UnscaledDeltaTime();
  const Vector2 offset = CalculateOffset({0, 0});
  if (!_dragging && dt > 0 && (offset != Vector2{0, 0} || _velocity != Vector2{0, 0})) {
    Vector2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // Past an edge the spring takes over from inertia, starting from the current velocity so the
      // motion has no jump.
      if (_movementType == MovementType::Elastic && offset[axis] != 0) {
        float speed = _velocity[axis];
        position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, _elasticity, dt,
                                           std::numeric_limits<float>::infinity());
        // Speeds under one unit per second become zero, which lets the motion come to rest.
        if (std::abs(speed) < 1) speed = 0;
        _velocity[axis] = speed;
      } else if (_inertia) {
        // Raising the rate to dt makes the decay independent of frame rate: at 0.135, half a
        // second keeps about 0.37 of the speed.
        _velocity[axis] *= std::pow(_decelerationRate, dt);
        if (std::abs(_velocity[axis]) < 1) _velocity[axis] = 0;
        position[axis] += _velocity[axis] * dt;
      } else {
        _velocity[axis] = 0;
      }
    }
    if (_movementType == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (_dragging && _inertia && dt > 0) {
    const Vector2 newVelocity = (content->AnchoredPosition() - _previousPosition) / dt;
    // Smooths the drag speed so that one uneven frame does not decide the release. A dt of 0.02
    // gives the new sample a weight of 0.2, and the cap stops long frames from overshooting it.
    _velocity = glm::mix(_velocity, newVelocity, std::min(1.0f, dt * 10));
  }
  // Recorded on every pass, dragging or not, and after the velocity is measured, so the first
  // frame of a drag compares with the frame just before it.
  _previousPosition = content->AnchoredPosition();
  const Vector2 normalized = NormalizedPosition();
  if (normalized != _lastNormalized) {
    UpdateScrollbars();
    // {-1, -1} means nothing has been recorded yet, so the first pass stores the position without
    // notifying listeners.
    if (_lastNormalized != Vector2{-1, -1}) _onValueChanged.Invoke(normalized);
    _lastNormalized = normalized;
  }
}

}  // namespace Engine::UI
