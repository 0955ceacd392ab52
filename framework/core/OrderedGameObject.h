#pragma once
// OrderedGameObject: an ordered view that shows and hides its whole game object. Enabling
// and disabling by other code registers and unregisters it; the manager's own showing and
// hiding does not (naturalChange is off meanwhile), so a hidden object stays on the stack.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/core/IOrderedView.h"

namespace ORBEX {

class OrderedGameObject : public Engine::Behaviour, public IOrderedView {
 public:
  int order = 0;  // 0: above everything on the stack when it registers
  bool naturalChange = true;

  Engine::Event<>& OnShown() { return _onShown; }
  Engine::Event<>& OnHide() { return _onHide; }

  void OnVisibilityChanged(bool visible) override;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::Event<> _onShown;
  Engine::Event<> _onHide;

  static const bool registered;
};

}  // namespace ORBEX
