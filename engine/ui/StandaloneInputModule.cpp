/*
 * Turns sampled input into UI events once per Process call. Each pointer keeps its own event data
 * between calls, so presses, hovers, clicks and drags are found by comparing the new sample with
 * what was stored. For a pointer the order is raycast, press or release, hover, drag, then scroll.
 * Pointers that are no longer reported are released and removed, and keys are sent last to the
 * selected object. Handlers may change the selection or destroy objects, so targets are often read
 * again between events.
 */
#include "engine/ui/StandaloneInputModule.h"

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {

namespace {
constexpr float kDoubleClickSeconds = 0.3f;  // s: presses closer than this count as one multi-click

// Ids below zero are mouse buttons and the rest are fingers; a finger counts as the left button.
PointerEventData::InputButton ButtonOf(int pointerId) {
  if (pointerId == -2) return PointerEventData::InputButton::Right;
  if (pointerId == -3) return PointerEventData::InputButton::Middle;
  return PointerEventData::InputButton::Left;
}

bool IsMouse(int pointerId) { return pointerId < 0; }
// Only the left mouse pointer hovers; fingers hover while they touch.
bool Hovers(int pointerId) { return pointerId == -1 || !IsMouse(pointerId); }

// Walks up from a to the first ancestor that also holds b. Null means there is no shared ancestor,
// and the exit and enter walks then run up to the root.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* t = a->GetTransform(); t; t = t->Parent())
    if (b->GetTransform()->IsChildOf(t)) return t->GetGameObject();
  return nullptr;
}
}  // namespace

// The pointer refers to the stored entry, so it is valid only until ReleaseAndRemove erases that
// id.
const PointerEventData* StandaloneInputModule::GetPointerData(int pointerId) const {
  auto it = _pointers.find(pointerId);
  return it == _pointers.end() ? nullptr : &it->second.data;
}

bool StandaloneInputModule::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* data = GetPointerData(pointerId);
  // An object destroyed under the pointer no longer counts as being hovered.
  return data && data->pointerEnter.IsAlive();
}

void StandaloneInputModule::Process(EventSystem& system) {
  // A copy, so the loops below are not disturbed if a handler adds or removes a source.
  std::vector<UIInputSource*> sources = UISystem::Get().Sources();
  // Every source is sampled before any event goes out, so the handlers all react to the same
  // moment of input.
  for (UIInputSource* source : sources) source->Sample();

  // Goes first because a selected object that uses this event keeps the navigation keys from being
  // sent in this call.
  const bool usedBySelected = SendUpdateEventToSelectedObject(system);

  std::set<int> present;
  for (UIInputSource* source : sources) {
    for (const PointerSample& sample : source->Pointers()) {
      if (!present.insert(sample.pointerId).second) continue;  // the first source owns an id
      // Must be asked before ProcessPointer, which creates the entry.
      const bool fresh = !_pointers.contains(sample.pointerId);
      ProcessPointer(system, sample, fresh);
    }
  }
  // Ids are collected first because erasing from the map inside the loop would invalidate its
  // iterator.
  std::vector<int> gone;
  for (const auto& [id, pointer] : _pointers)
    if (!present.contains(id)) gone.push_back(id);
  for (int id : gone) ReleaseAndRemove(system, id);

  if (!usedBySelected && system.SendNavigationEvents())
    for (UIInputSource* source : sources) SendNavigation(system, *source);
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject(EventSystem& system) {
  GameObject* selected = system.CurrentSelectedGameObject();
  if (!selected) return false;
  BaseEventData data(&system);
  ExecuteEvents::Execute<IUpdateSelectedHandler>(selected,
                                                 [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
  return data.Used();
}

void StandaloneInputModule::ProcessPointer(EventSystem& system, const PointerSample& sample, bool fresh) {
  // An existing entry is kept as it is, which carries press, hover and drag state from one call to
  // the next.
  Pointer& pointer = _pointers.try_emplace(sample.pointerId, Pointer{PointerEventData(&system), false}).first->second;
  PointerEventData& data = pointer.data;
  data.Reset();
  data.pointerId = sample.pointerId;
  data.button = ButtonOf(sample.pointerId);
  // Computed before the stored position is overwritten: from (100, 50) to (104, 50) gives (4, 0).
  // A new pointer has no earlier position, so its delta is zero rather than a jump.
  data.delta = fresh ? Vector2{0, 0} : sample.position - data.position;
  data.position = sample.position;
  data.scrollDelta = sample.scroll;

  std::vector<RaycastResult> results;
  system.RaycastAll(data, results);
  // Only the first hit receives events; an empty result clears the previous target.
  data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();

  // Press and release are changes against the stored state, so a button that is simply held gives
  // neither.
  const bool pressedNow = sample.pressed && !pointer.pressed;
  const bool releasedNow = !sample.pressed && pointer.pressed;
  pointer.pressed = sample.pressed;
  // Runs before ProcessDrag, so a release has already ended the drag and no OnDrag follows
  // OnEndDrag.
  ProcessPress(system, pointer, pressedNow, releasedNow);

  if (Hovers(data.pointerId)) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    // A finger that is reported but not touching hovers nothing, so the objects under it get their
    // exit events.
    if (!IsMouse(data.pointerId) && !sample.pressed) over = nullptr;
    HandlePointerExitAndEnter(data, over);
    data.enterEventCamera = over && data.pointerCurrentRaycast.module ? data.pointerCurrentRaycast.module->EventCamera()
                                                                      : nullptr;
  }
  ProcessDrag(system, data);

  if (data.IsScrolling()) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(data); });
  }
}

void StandaloneInputModule::ProcessPress(EventSystem& system, Pointer& pointer, bool pressed, bool released) {
  PointerEventData& data = pointer.data;
  GameObject* over = data.pointerCurrentRaycast.gameObject.Get();

  if (pressed) {
    data.eligibleForClick = true;
    data.delta = {0, 0};
    data.dragging = false;
    // Restored for each press, because a drag handler may turn it off in OnInitializePotentialDrag
    // below, as Slider and Scrollbar do.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // A finger that lands enters what it touches before pressing it.
    if (Hovers(data.pointerId) && data.pointerEnter.Get() != over) HandlePointerExitAndEnter(data, over);

    // Pressing anything that does not take selection clears the selection.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != system.CurrentSelectedGameObject())
      system.SetSelectedGameObject(nullptr, data);

    GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) {
      h.OnPointerDown(data);
    });
    // When nothing handles pointer-down, the click handler still becomes the pressed object, or
    // the release could not match it for a click.
    if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    const float now = static_cast<float>(Time::UnscaledTime());
    // The gap is measured from the previous press, so presses on one object at 0, 0.25 and 0.5 s
    // count 1, 2 and 3. A different object or a longer gap starts again at 1. Unscaled time keeps
    // this independent of the game's time scale.
    if (newPressed && newPressed == data.lastPress.Get() && now - data.clickTime < kDoubleClickSeconds)
      ++data.clickCount;
    else data.clickCount = 1;
    data.clickTime = now;

    data.pointerPress = newPressed;
    data.rawPointerPress = over;
    // Kept for the whole press, so drag handlers convert later positions with the camera the press
    // began with.
    data.pressEventCamera = data.pointerCurrentRaycast.module ? data.pointerCurrentRaycast.module->EventCamera()
                                                              : nullptr;
    // Looked up separately from the pressed object, so the two can differ; ProcessDrag then has to
    // cancel the press.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (GameObject* drag = data.pointerDrag.Get())
      ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) {
        h.OnInitializePotentialDrag(data);
      });
  }

  if (released) {
    // Goes to the object that was pressed, wherever the pointer is now.
    if (GameObject* press = data.pointerPress.Get())
      ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // Read again, since the pointer-up handler may have destroyed the object.
    GameObject* press = data.pointerPress.Get();
    // A click needs the release to be over the same click handler that was pressed. A drop is sent
    // only when there was no click.
    if (press && press == clickHandler && data.eligibleForClick) {
      ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (data.dragging && data.pointerDrag) {
      ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
    }
    data.eligibleForClick = false;
    // Remembered before the press is cleared; the next press compares against it to count multiple
    // clicks.
    data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // Comes after the drop, and the dragging flag is still set while both handlers run.
    if (data.dragging)
      if (GameObject* drag = data.pointerDrag.Get())
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
  }
}

void StandaloneInputModule::ProcessDrag(EventSystem& system, PointerEventData& data) {
  GameObject* drag = data.pointerDrag.Get();
  if (!drag || !data.IsPointerMoving()) return;
  if (!data.dragging) {
    const float threshold = static_cast<float>(system.PixelDragThreshold());
    const Vector2 moved = data.position - data.pressPosition;
    // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 100 against
    // 100 and starts the drag.
    if (data.useDragThreshold && glm::dot(moved, moved) < threshold * threshold) return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  // Once a drag belongs to another object than the press, the pressed one gets pointer-up and
  // loses its click. When both are the same object the press stays, so a click is still possible
  // on release.
  if (GameObject* press = data.pointerPress.Get(); press && press != data.pointerDrag.Get()) {
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  // Read again because the begin-drag or pointer-up handler may have removed the target.
  if (GameObject* target = data.pointerDrag.Get())
    ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(data); });
}

void StandaloneInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
  GameObject* oldEnter = data.pointerEnter.Get();
  // Covers entering from nothing, leaving to nothing, and an old target that was destroyed. The
  // hovered list still knows its surviving ancestors, so they get their exit events from there.
  if (!newEnter || !oldEnter) {
    for (auto& hovered : data.hovered)
      if (GameObject* h = hovered.Get())
        ExecuteEvents::Execute<IPointerExitHandler>(h, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
    data.hovered.clear();
    if (!newEnter) {
      data.pointerEnter = nullptr;
      return;
    }
    oldEnter = nullptr;
  }
  if (oldEnter == newEnter) return;

  // Ancestors shared by both targets are neither left nor entered: from A/B/C to A/B/D, only C
  // exits and only D enters.
  GameObject* commonRoot = FindCommonRoot(oldEnter, newEnter);
  if (oldEnter) {
    for (Transform* t = oldEnter->GetTransform(); t; t = t->Parent()) {
      GameObject* go = t->GetGameObject();
      if (go == commonRoot) break;
      ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
      std::erase_if(data.hovered, [go](const Ref<GameObject>& h) { return !h || h.Get() == go; });
    }
  }
  // Set before the enter events, so their handlers already see the new target.
  data.pointerEnter = newEnter;
  // The chain is gathered before any handler runs, so one that moves its object to another parent
  // does not change who is entered. Events go from the innermost object outwards.
  std::vector<GameObject*> entered;
  for (Transform* t = newEnter->GetTransform(); t; t = t->Parent()) {
    if (t->GetGameObject() == commonRoot) break;
    entered.push_back(t->GetGameObject());
  }
  for (GameObject* go : entered) {
    ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
    data.hovered.emplace_back(go);
  }
}

void StandaloneInputModule::ReleaseAndRemove(EventSystem& system, int pointerId) {
  auto it = _pointers.find(pointerId);
  if (it == _pointers.end()) return;
  Pointer& pointer = it->second;
  // A pointer that vanishes while held is treated as released where it was last seen, so
  // pointer-up, click or drop, and end-drag still happen.
  if (pointer.pressed) {
    pointer.pressed = false;
    ProcessPress(system, pointer, false, true);
  }
  HandlePointerExitAndEnter(pointer.data, nullptr);
  // Erased last, because the reference used above points into this entry.
  _pointers.erase(pointerId);
}

// Keys go only to the selected object; with no selection this source's keys are ignored.
void StandaloneInputModule::SendNavigation(EventSystem& system, UIInputSource& source) {
  GameObject* selected = system.CurrentSelectedGameObject();
  if (!selected) return;
  static const std::pair<UIKey, MoveDirection> moves[] = {{UIKey::Left, MoveDirection::Left},
                                                          {UIKey::Right, MoveDirection::Right},
                                                          {UIKey::Up, MoveDirection::Up},
                                                          {UIKey::Down, MoveDirection::Down}};
  for (const auto& [key, direction] : moves) {
    if (!source.KeyDown(key)) continue;
    AxisEventData axis(&system);
    axis.moveDir = direction;
    axis.moveVector = direction == MoveDirection::Left    ? Vector2{-1, 0}
                      : direction == MoveDirection::Right ? Vector2{1, 0}
                      : direction == MoveDirection::Up    ? Vector2{0, 1}
                                                          : Vector2{0, -1};
    ExecuteEvents::Execute<IMoveHandler>(selected, [&](IMoveHandler& h) { h.OnMove(axis); });
    // A move may shift the selection, so a second direction key in the same call goes to the newly
    // selected object.
    selected = system.CurrentSelectedGameObject();
    if (!selected) return;
  }
  BaseEventData data(&system);
  if (source.KeyDown(UIKey::Submit))
    ExecuteEvents::Execute<ISubmitHandler>(selected, [&](ISubmitHandler& h) { h.OnSubmit(data); });
  // Submit and cancel share one event, so a used submit suppresses cancel. The selection is read
  // again because the submit handler may have changed it.
  if (GameObject* still = system.CurrentSelectedGameObject(); still && !data.Used() && source.KeyDown(UIKey::Cancel))
    ExecuteEvents::Execute<ICancelHandler>(still, [&](ICancelHandler& h) { h.OnCancel(data); });
}

}  // namespace Engine::UI
