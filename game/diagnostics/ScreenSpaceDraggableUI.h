#pragma once
// ScreenSpaceDraggableUI: a UI handle that follows the pointer while dragged, keeping the
// offset at which it was grabbed, and reports a plain tap as a click. The click that ends a
// drag is not reported: the drag flag is cleared only on the frame after the drag ends, so a
// drag of the developer overlay's handle never toggles its panel.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/ui/EventHandlers.h"

namespace DevTools::DragAndDrop {

class ScreenSpaceDraggableUI final : public Engine::Behaviour,
                                     public Engine::UI::IPointerDownHandler,
                                     public Engine::UI::IPointerUpHandler,
                                     public Engine::UI::IPointerClickHandler,
                                     public Engine::UI::IBeginDragHandler,
                                     public Engine::UI::IDragHandler,
                                     public Engine::UI::IEndDragHandler {
 public:
  Engine::Event<>& OnClicked() { return _onClicked; }
  Engine::Event<>& OnPressed() { return _onPressed; }
  Engine::Event<>& OnReleased() { return _onReleased; }
  bool Pressed() const { return _pressed; }
  bool Dragging() const { return _dragging; }

  void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
  void OnPointerUp(Engine::UI::PointerEventData& eventData) override;
  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
  void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
  void OnDrag(Engine::UI::PointerEventData& eventData) override;
  void OnEndDrag(Engine::UI::PointerEventData& eventData) override;

  void BeginDrag(Engine::Vector3 position);
  void Drag(Engine::Vector3 position);
  void EndDrag(Engine::Vector3 position);
  void Click();

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  Engine::Vector3 Keep(Engine::Vector3 position) const;

  Engine::Event<> _onClicked, _onPressed, _onReleased;
  Engine::Vector3 _offset{0, 0, 0};
  bool _pressed = false;
  bool _dragging = false;
  bool _isPrevilouslyDrag = false;
};

}  // namespace DevTools::DragAndDrop
