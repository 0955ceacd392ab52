#pragma once
// EventSystem: the UI's event hub. The first enabled one is current; its Update runs its
// input module, which turns pointer, text and key input into handler calls. It holds the
// selected object (select / deselect events go out on change) and answers raycasts for a
// screen point across every enabled raycaster, topmost first:
//   overlay canvases before camera and world ones; then the nearer camera (higher view
//   depth); then higher sorting order; then the later canvas; then the later drawn graphic
//   (deeper in hierarchy order); then the nearer hit. A point the UI system's pointer
//   blocker claims hits nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventData.h"

namespace Engine::UI {

class StandaloneInputModule;

class EventSystem : public Behaviour {
 public:
  static EventSystem* Current();
  // The current event system, or a new object "EventSystem" with one and an input module.
  static EventSystem* EnsureExists();

  GameObject* CurrentSelectedGameObject() const { return _selected.Get(); }
  GameObject* FirstSelectedGameObject() const { return _firstSelected.Get(); }
  void SetFirstSelectedGameObject(GameObject* object) { _firstSelected = object; }
  void SetSelectedGameObject(GameObject* object);
  void SetSelectedGameObject(GameObject* object, BaseEventData& eventData);
  bool AlreadySelecting() const { return _alreadySelecting; }
  int PixelDragThreshold() const { return _pixelDragThreshold; }
  void SetPixelDragThreshold(int pixels) { _pixelDragThreshold = pixels; }
  bool SendNavigationEvents() const { return _sendNavigationEvents; }
  void SetSendNavigationEvents(bool value) { _sendNavigationEvents = value; }

  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
  // True while the pointer (mouse -1 by default, or a finger id) is over a UI object.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  StandaloneInputModule* CurrentInputModule() const;

 protected:
  unsigned Callbacks() const override { return kUpdate; }
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  Ref<GameObject> _selected;
  Ref<GameObject> _firstSelected;
  int _pixelDragThreshold = 10;
  bool _sendNavigationEvents = true;
  bool _alreadySelecting = false;

  static const bool registered;
};

}  // namespace Engine::UI
