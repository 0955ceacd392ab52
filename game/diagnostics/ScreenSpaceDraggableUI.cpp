/*
 * Turns pointer events into moves of the object and into pressed, released and clicked events. The
 * event handlers convert the pointer position and hand over to BeginDrag, Drag and EndDrag, which
 * can also be called directly. Two flags track a drag: one covers the drag and the rest of its
 * last frame, the other just the drag itself.
 */
#include "game/diagnostics/ScreenSpaceDraggableUI.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/EventData.h"
#include "framework/core/NextFrameCall.h"

namespace DevTools::DragAndDrop {

const bool ScreenSpaceDraggableUI::registered =
    Engine::TypeBuilder<ScreenSpaceDraggableUI>("ScreenSpaceDraggableUI").Base<Engine::Behaviour>().Done();

namespace {
Engine::Vector3 Screen(const Engine::UI::PointerEventData& eventData) {
  return {eventData.position.x, eventData.position.y, 0};
}
}  // namespace

// Pointer positions carry no depth, so the object's own z is put in and a drag moves it in x and y
// alone.
Engine::Vector3 ScreenSpaceDraggableUI::Keep(Engine::Vector3 position) const {
  position.z = GetTransform()->Position().z;
  return position;
}

void ScreenSpaceDraggableUI::OnPointerDown(Engine::UI::PointerEventData&) {
  if (_pressed) return;
  _pressed = true;
  _onPressed.Invoke();
}

void ScreenSpaceDraggableUI::OnPointerUp(Engine::UI::PointerEventData&) {
  if (!_pressed) return;
  _pressed = false;
  _onReleased.Invoke();
}

void ScreenSpaceDraggableUI::OnPointerClick(Engine::UI::PointerEventData&) { Click(); }

void ScreenSpaceDraggableUI::Click() {
  if (_dragging) return;
  _onClicked.Invoke();
}

void ScreenSpaceDraggableUI::OnBeginDrag(Engine::UI::PointerEventData& eventData) { BeginDrag(Screen(eventData)); }
void ScreenSpaceDraggableUI::OnDrag(Engine::UI::PointerEventData& eventData) { Drag(Screen(eventData)); }
void ScreenSpaceDraggableUI::OnEndDrag(Engine::UI::PointerEventData& eventData) { EndDrag(Screen(eventData)); }

void ScreenSpaceDraggableUI::BeginDrag(Engine::Vector3 position) {
  // Both flags are set while a drag runs, so a second begin is ignored. After EndDrag one is
  // already clear, so a new drag may start in the same frame.
  if (_dragging && _isPrevilouslyDrag) return;
  position = Keep(position);
  // Grabbed at x 90 with the object at 100, the offset is 10; a pointer at 150 then puts the
  // object at 160.
  _offset = GetTransform()->Position() - position;
  _dragging = _isPrevilouslyDrag = true;
}

void ScreenSpaceDraggableUI::Drag(Engine::Vector3 position) {
  if (!_dragging) return;
  GetTransform()->SetPosition(Keep(position) + _offset);
}

void ScreenSpaceDraggableUI::EndDrag(Engine::Vector3 position) {
  if (!_dragging) return;
  GetTransform()->SetPosition(Keep(position) + _offset);
  _isPrevilouslyDrag = false;
  Engine::Ref<ScreenSpaceDraggableUI> self = this;
  // The component may be destroyed before the next frame, hence the Ref. The second test keeps the
  // flag set when a new drag has begun in the meantime.
  ORBEX::NextFrameCall::Add([self] {
    if (self && !self->_isPrevilouslyDrag) self->_dragging = false;
  });
}

}  // namespace DevTools::DragAndDrop
