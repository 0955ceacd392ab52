#pragma once
// Button: raises onClick when clicked with the left button (or touch), when submitted while
// selected, or through Press(); never while it is not interactable or not active. A data file
// binds calls to it as "onClick" (see BoundEvent.h); they run after the code listeners.
#include "engine/core/Event.h"
#include "engine/scene/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Event<>& OnClick() { return _onClick; }
  // A click from code, with the same rules as a real one; false when it was ignored.
  bool Press();

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 private:
  Event<> _onClick;
  BoundEvent<> _onClickBound;

  static const bool registered;
};

}  // namespace Engine::UI
