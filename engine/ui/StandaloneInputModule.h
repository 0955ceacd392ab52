#pragma once
// StandaloneInputModule: turns the UI input sources into events, once per frame, run by the
// current event system:
//   1. update-selected to the selected object (input fields read typed text here; a handler
//      that uses the event stops the submit / cancel / move keys of this frame)
//   2. per pointer: press (down, selection change, potential drag), release (up, click when
//      released over the pressed object, drop, end drag), enter / exit along the hierarchy,
//      begin drag past the drag threshold then drag, scroll
//   3. lifted fingers: released and exited
//   4. navigation: move keys, submit, cancel to the selected object
#include <map>

#include "engine/core/Component.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UIInputSource.h"

namespace Engine::UI {

class EventSystem;

class StandaloneInputModule : public Behaviour {
 public:
  bool ForceModuleActive() const { return _forceModuleActive; }
  void SetForceModuleActive(bool value) { _forceModuleActive = value; }

  void Process(EventSystem& system);
  // The pointer's data while it exists; null for an unknown pointer.
  const PointerEventData* GetPointerData(int pointerId) const;
  bool IsPointerOverGameObject(int pointerId) const;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }

 private:
  struct Pointer {
    PointerEventData data;
    bool pressed = false;
  };
  void ProcessPointer(EventSystem& system, const PointerSample& sample, bool fresh);
  void ProcessPress(EventSystem& system, Pointer& pointer, bool pressed, bool released);
  void ProcessDrag(EventSystem& system, PointerEventData& data);
  void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
  void ReleaseAndRemove(EventSystem& system, int pointerId);
  bool SendUpdateEventToSelectedObject(EventSystem& system);
  void SendNavigation(EventSystem& system, UIInputSource& source);

  std::map<int, Pointer> _pointers;
  bool _forceModuleActive = false;

  static const bool registered;
};

}  // namespace Engine::UI
