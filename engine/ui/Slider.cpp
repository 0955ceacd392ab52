/*
 * Maps a value in a range to the anchors of a fill and a handle, and maps pointer positions back
 * to a value. Presses and drags go through UpdateDrag and SetNormalizedValue, and keys through
 * OnMove; both end in Set, which clamps, stores, redraws and then notifies. Changing a limit or
 * the whole-number mode also goes through Set, so the stored value is fitted to the new rules at
 * once.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

int Slider::Axis() const {
  return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}
bool Slider::Reversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }

float Slider::ClampValue(float value) const {
  // Keeps the current value for NaN or infinity.
  if (!std::isfinite(value)) return _value;
  // std::clamp is undefined when the upper bound is below the lower, so limits of 5 and 2 are
  // treated as 5 and 5.
  value = std::clamp(value, _minValue, std::max(_minValue, _maxValue));
  if (_wholeNumbers) value = static_cast<float>(Mathf::RoundToInt(value));
  return value;
}

void Slider::Set(float value, bool sendCallback) {
  const float clamped = ClampValue(value);
  if (clamped == _value) {
    // Redraws even though the value is the same, because the limits may have moved: value 5 goes
    // from 0.5 of the way to 0.25 when the maximum rises from 10 to 20.
    UpdateVisuals();
    return;
  }
  _value = clamped;
  // Done before the events, so listeners find the handle and fill already in place.
  UpdateVisuals();
  if (sendCallback) {
    _onValueChanged.Invoke(_value);
    _onValueChangedBound.Invoke(_value);
  }
}

void Slider::SetMinValue(float value) {
  _minValue = value;
  // The limit being set wins and pushes the other: a minimum of 15 on a 0 to 10 range gives 15 to
  // 15.
  if (_maxValue < _minValue) _maxValue = _minValue;
  Set(_value, true);
}

void Slider::SetMaxValue(float value) {
  _maxValue = value;
  // Here the minimum is pulled down: a maximum of 2 on a 5 to 10 range gives 2 to 2.
  if (_minValue > _maxValue) _minValue = _maxValue;
  Set(_value, true);
}

void Slider::SetWholeNumbers(bool value) {
  _wholeNumbers = value;
  Set(_value, true);
}

float Slider::NormalizedValue() const {
  // An empty range has no proportion to compute, so it counts as the start.
  if (_maxValue == _minValue) return 0;
  return Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(_minValue, _maxValue, value)); }

void Slider::SetDirection(Direction direction) {
  _direction = direction;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
  _fillRect = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  _handleRect = rect;
  UpdateVisuals();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Assigned directly rather than through Set, so enabling corrects the value without raising an
  // event.
  _value = ClampValue(_value);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float n = NormalizedValue();
  const int axis = Axis();
  if (RectTransform* fill = _fillRect.Get()) {
    Vector2 anchorMin{0, 0}, anchorMax{1, 1};
    // At a proportion of 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
    if (Reversed()) anchorMin[axis] = 1 - n;
    else anchorMax[axis] = n;
    fill->SetAnchorMin(anchorMin);
    fill->SetAnchorMax(anchorMax);
  }
  if (RectTransform* handle = _handleRect.Get()) {
    Vector2 anchorMin{0, 0}, anchorMax{1, 1};
    // Equal anchors pin the handle to one point along the axis, while across it the handle still
    // spans the whole area.
    anchorMin[axis] = anchorMax[axis] = Reversed() ? 1 - n : n;
    handle->SetAnchorMin(anchorMin);
    handle->SetAnchorMax(anchorMax);
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* area = nullptr;
  // The handle's parent defines the drag area; the fill's parent serves when there is no handle or
  // it has no parent.
  if (RectTransform* handle = _handleRect.Get()) area = handle->ParentRect();
  if (!area)
    if (RectTransform* fill = _fillRect.Get()) area = fill->ParentRect();
  if (!area) return;
  const Rect rect = area->GetRect();
  const float length = rect.Size()[Axis()];
  if (length <= 0) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position, eventData.pressEventCamera,
                                                                local))
    return;
  const float start = Axis() == 0 ? rect.x : rect.y;
  // In an area starting at -50 with length 200, a pointer at 30 gives 80 / 200 = 0.4, or 0.6 when
  // reversed.
  const float t = std::clamp((local[Axis()] - start) / length, 0.0f, 1.0f);
  SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  // The base handles selection and the pressed look; the value then jumps to the pointer without
  // waiting for a drag.
  Selectable::OnPointerDown(eventData);
  if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(eventData);
}

// A tenth of the range, so 5 for 0 to 50, or one unit for whole numbers.
float Slider::StepSize() const { return _wholeNumbers ? 1.0f : (_maxValue - _minValue) * 0.1f; }

void Slider::OnMove(AxisEventData& eventData) {
  if (!IsActiveAndEnabled() || !IsInteractable()) {
    Selectable::OnMove(eventData);
    return;
  }
  const bool horizontal = Axis() == 0;
  float sign = 0;
  switch (eventData.moveDir) {
    case MoveDirection::Left: sign = horizontal ? -1.0f : 0.0f; break;
    case MoveDirection::Right: sign = horizontal ? 1.0f : 0.0f; break;
    case MoveDirection::Down: sign = horizontal ? 0.0f : -1.0f; break;
    case MoveDirection::Up: sign = horizontal ? 0.0f : 1.0f; break;
    case MoveDirection::None: break;
  }
  if (sign == 0) {
    Selectable::OnMove(eventData);
    return;
  }
  // Keys follow the screen, not the value: with RightToLeft, the left key raises it.
  if (Reversed()) sign = -sign;
  SetValue(_value + sign * StepSize());
  eventData.Use();
}

}  // namespace Engine::UI
