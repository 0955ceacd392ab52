#pragma once
// Slider: a value between minValue and maxValue (rounded with wholeNumbers) set by pressing
// or dragging in its handle's area, by move keys, or from code. The value is always clamped
// to the range; onValueChanged is raised only on a real change. The fill rect grows from
// the start along the direction and the handle sits at the value.
#include "engine/core/Event.h"
#include "engine/scene/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float MinValue() const { return _minValue; }
  void SetMinValue(float value);
  float MaxValue() const { return _maxValue; }
  void SetMaxValue(float value);
  bool WholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool value);
  float Value() const { return _value; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float NormalizedValue() const;
  void SetNormalizedValue(float value);
  Direction GetDirection() const { return _direction; }
  void SetDirection(Direction direction);
  RectTransform* FillRect() const { return _fillRect.Get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* HandleRect() const { return _handleRect.Get(); }
  void SetHandleRect(RectTransform* rect);
  Event<float>& OnValueChanged() { return _onValueChanged; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
  void OnMove(AxisEventData& eventData) override;

 protected:
  void OnEnable() override;

 private:
  void Set(float value, bool sendCallback);
  float ClampValue(float value) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  int Axis() const;
  bool Reversed() const;
  float StepSize() const;

  float _minValue = 0.0f;
  float _maxValue = 1.0f;
  bool _wholeNumbers = false;
  float _value = 0.0f;
  Direction _direction = Direction::LeftToRight;
  Ref<RectTransform> _fillRect;
  Ref<RectTransform> _handleRect;
  Event<float> _onValueChanged;
  BoundEvent<float> _onValueChangedBound;  // "onValueChanged" in data files

  static const bool registered;
};

}  // namespace Engine::UI
