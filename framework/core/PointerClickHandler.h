#pragma once
// PointerClickHandler: a PointerClickBase that hands each click to whoever subscribed. With
// no subscriber a click does nothing, which also makes it a plain click catcher: an object
// with one keeps clicks from reaching the objects it is drawn on.
#include "engine/core/Event.h"
#include "framework/core/PointerClickBase.h"

namespace ORBEX {

class PointerClickHandler : public PointerClickBase {
 public:
  using ClickAction = Engine::Event<Engine::UI::PointerEventData*>::Handler;

  // Subscribes `click`; returns this handler so calls chain.
  PointerClickHandler* OnClick(ClickAction click);
  void RemoveClick(const ClickAction& click) { _click.Remove(click); }
  void Click(Engine::UI::PointerEventData* eventData = nullptr) override;

  static const bool registered;

 private:
  Engine::Event<Engine::UI::PointerEventData*> _click;
};

}  // namespace ORBEX
