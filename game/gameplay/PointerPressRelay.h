#pragma once
// PointerPressRelay: raises events when a pointer goes down or up on its object, for
// controls that act on the press itself rather than on a click.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

namespace Game::Scripts::InputSystems {

class PointerPressRelay : public Engine::Behaviour,
                          public Engine::UI::IPointerDownHandler,
                          public Engine::UI::IPointerUpHandler {
 public:
  Engine::Event<>& OnDown() { return _onDown; }
  Engine::Event<>& OnUp() { return _onUp; }

  void OnPointerDown(Engine::UI::PointerEventData&) override { _onDown.Invoke(); }
  void OnPointerUp(Engine::UI::PointerEventData&) override { _onUp.Invoke(); }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  Engine::Event<> _onDown, _onUp;
};

}  // namespace Game::Scripts::InputSystems
