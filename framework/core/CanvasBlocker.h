#pragma once
// CanvasBlocker: a full-screen blocker that tells whoever listens when it is shown (the
// canvas is locked), hidden and clicked.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

namespace ORBEX {

class CanvasBlocker : public Engine::Behaviour, public Engine::UI::IPointerClickHandler {
 public:
  using Callback = Engine::Delegate<void(bool)>;
  using ActionCallback = Engine::Delegate<void()>;
  static Engine::Event<bool>& OnCanvasLocked();
  static Engine::Event<>& OnClick();

  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ORBEX
