/*
 * Keeps a value and a relative size, both 0 to 1, and turns them into the handle's anchors inside
 * its parent. Code, drags and move keys change the value through Set, which snaps and stores it,
 * redraws and then notifies. OnBeginDrag must run before OnDrag, because it stores the grab offset
 * that OnDrag subtracts.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

void Scrollbar::Set(float value, bool sendCallback) {
  // NaN would pass through the clamp and then differ from itself, so each later call would count
  // as a change.
  if (!std::isfinite(value)) return;
  value = std::clamp(value, 0.0f, 1.0f);
  if (_numberOfSteps > 1) {
    const float steps = static_cast<float>(_numberOfSteps - 1);
    // With 5 steps there are 4 intervals: 0.6 becomes round(2.4) / 4 = 0.5.
    value = std::round(value * steps) / steps;
  }
  // Compared after snapping, so movement inside one step raises no event.
  const bool changed = value != _value;
  _value = value;
  UpdateVisuals();
  if (changed && sendCallback) _onValueChanged.Invoke(_value);
}

void Scrollbar::SetSize(float size) {
  _size = std::isfinite(size) ? std::clamp(size, 0.0f, 1.0f) : _size;
  UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
  _numberOfSteps = std::clamp(steps, 0, 11);
  // Snaps the present value to the new grid, which may itself raise the event.
  Set(_value, true);
}

void Scrollbar::SetDirection(Direction direction) {
  _direction = direction;
  UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
  _handleRect = rect;
  UpdateVisuals();
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = _handleRect.Get();
  if (!handle) return;
  const int axis = Axis();
  // The handle can travel only over what its size leaves free: value 0.5 with size 0.2 starts at
  // 0.4 and ends at 0.6.
  const float start = (Reversed() ? 1 - _value : _value) * (1 - _size);
  Vector2 anchorMin{0, 0}, anchorMax{1, 1};
  anchorMin[axis] = start;
  anchorMax[axis] = start + _size;
  handle->SetAnchorMin(anchorMin);
  handle->SetAnchorMax(anchorMax);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
  // Stays 0 when the press lands outside the handle, so the drag then centres the handle on the
  // pointer.
  _grabOffset = 0;
  RectTransform* handle = _handleRect.Get();
  if (!handle || !IsInteractable()) return;
  Vector2 local;
  if (RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.pressPosition, eventData.pressEventCamera) &&
      RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.pressPosition,
                                                               eventData.pressEventCamera, local))
    _grabOffset = local[Axis()] - handle->GetRect().Center()[Axis()];
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
  RectTransform* handle = _handleRect.Get();
  RectTransform* area = handle ? handle->ParentRect() : nullptr;
  if (!area || eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !IsInteractable())
    return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position, eventData.pressEventCamera,
                                                                local))
    return;
  const Rect rect = area->GetRect();
  const int axis = Axis();
  const float length = rect.Size()[axis];
  const float handleLength = length * _size;
  const float free = length - handleLength;
  // A handle that fills the area has nowhere to go, and the division below needs a positive
  // length.
  if (free <= 0) return;
  const float start = axis == 0 ? rect.x : rect.y;
  // Area from 0 to 100, size 0.2, pointer at 60, no grab offset: (60 - 10) / 80 = 0.625.
  const float t = std::clamp((local[axis] - _grabOffset - start - handleLength * 0.5f) / free, 0.0f, 1.0f);
  SetValue(Reversed() ? 1 - t : t);
}

void Scrollbar::OnMove(AxisEventData& eventData) {
  const bool horizontal = Axis() == 0;
  float sign = 0;
  if (eventData.moveDir == MoveDirection::Left && horizontal) sign = -1;
  if (eventData.moveDir == MoveDirection::Right && horizontal) sign = 1;
  if (eventData.moveDir == MoveDirection::Down && !horizontal) sign = -1;
  if (eventData.moveDir == MoveDirection::Up && !horizontal) sign = 1;
  if (sign == 0 || !IsInteractable()) {
    // Moves across the bar's axis change focus instead of the value.
    Selectable::OnMove(eventData);
    return;
  }
  if (Reversed()) sign = -sign;
  const float step = _numberOfSteps > 1 ? 1.0f / static_cast<float>(_numberOfSteps - 1) : 0.1f;
  SetValue(_value + sign * step);
  // Marked used even when the value is already at its end, so focus does not leave the bar along
  // its own axis.
  eventData.Use();
}

}  // namespace Engine::UI
