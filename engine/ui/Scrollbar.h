#pragma once
// Scrollbar: a handle of relative `size` (0..1) sliding in its parent area; `value` (0..1)
// is the handle's position, snapped to numberOfSteps when that is above 1. Dragging keeps
// the point of the handle that was grabbed under the pointer.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class RectTransform;

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float Value() const { return _value; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float Size() const { return _size; }
  void SetSize(float size);
  int NumberOfSteps() const { return _numberOfSteps; }
  void SetNumberOfSteps(int steps);
  Direction GetDirection() const { return _direction; }
  void SetDirection(Direction direction);
  RectTransform* HandleRect() const { return _handleRect.Get(); }
  void SetHandleRect(RectTransform* rect);
  Event<float>& OnValueChanged() { return _onValueChanged; }

  void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnMove(AxisEventData& eventData) override;

 protected:
  void OnEnable() override;

 private:
  void Set(float value, bool sendCallback);
  void UpdateVisuals();
  int Axis() const { return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1; }
  bool Reversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }

  float _value = 0.0f;
  float _size = 0.2f;
  int _numberOfSteps = 0;
  Direction _direction = Direction::LeftToRight;
  Ref<RectTransform> _handleRect;
  Event<float> _onValueChanged;
  float _grabOffset = 0.0f;

  static const bool registered;
};

}  // namespace Engine::UI
