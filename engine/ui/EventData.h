#pragma once
// What event handlers receive. Pointer data lives in the input module for as long as its
// pointer exists and is passed by reference; handlers must not keep the reference.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace Engine::UI {

class BaseRaycaster;
class IUICamera;
class EventSystem;

enum class MoveDirection { Left, Up, Right, Down, None };

struct RaycastResult {
  Ref<GameObject> gameObject;
  BaseRaycaster* module = nullptr;  // valid during the frame of the raycast
  float distance = 0;
  int depth = 0;  // draw order inside its canvas (later draws over earlier)
  int sortingOrder = 0;
  int renderOrder = 0;  // the canvas's creation order
  bool overlay = false;
  float cameraDepth = 0;
  Vector3 worldPosition{0, 0, 0};
  Vector2 screenPosition{0, 0};
  int index = 0;  // place in the sorted list

  bool IsValid() const { return gameObject.IsAlive(); }
  int Layer() const { return gameObject ? gameObject->Layer() : 0; }
  std::string Name() const { return gameObject ? gameObject->Name() : std::string(); }
};

class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* system = nullptr) : _eventSystem(system) {}
  virtual ~BaseEventData() = default;
  bool Used() const { return _used; }
  void Use() { _used = true; }
  void Reset() { _used = false; }
  EventSystem* GetEventSystem() const { return _eventSystem; }
  GameObject* SelectedObject() const;

 private:
  EventSystem* _eventSystem;
  bool _used = false;
};

class AxisEventData : public BaseEventData {
 public:
  using BaseEventData::BaseEventData;
  Vector2 moveVector{0, 0};
  MoveDirection moveDir = MoveDirection::None;
};

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };
  using BaseEventData::BaseEventData;

  int pointerId = -1;  // -1 / -2 / -3 mouse left / right / middle; touches from 0
  Vector2 position{0, 0};
  Vector2 delta{0, 0};
  Vector2 pressPosition{0, 0};
  Vector2 scrollDelta{0, 0};
  InputButton button = InputButton::Left;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;     // the object that took the press (its down or click handler)
  Ref<GameObject> rawPointerPress;  // the object under the pointer at the press
  Ref<GameObject> lastPress;
  Ref<GameObject> pointerDrag;
  std::vector<Ref<GameObject>> hovered;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;
  IUICamera* pressEventCamera = nullptr;
  IUICamera* enterEventCamera = nullptr;

  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
  bool IsScrolling() const { return scrollDelta.x != 0 || scrollDelta.y != 0; }
};

}  // namespace Engine::UI
