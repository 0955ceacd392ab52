#pragma once
// ExternalLinkComponent: marks an object whose links lead out of the app. It takes part in
// the ordered views, so it is hidden whenever a higher view is on screen: an ordinary link
// goes on top when enabled; a static one (is_static) sits below every view (order -100) and
// shows only while none is up. What showing and hiding do is up to the bound handlers.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/core/IExternalLinkView.h"
#include "framework/core/IOrderedView.h"

namespace ORBEX {

class ExternalLinkComponent : public Engine::Behaviour, public IOrderedView, public IExternalLinkView {
 public:
  static constexpr int kStaticOrder = -100;

  void CreateLink();
  void DestroyLink();
  void Show(bool visible) override { OnVisibilityChanged(visible); }
  bool IsStatic() const override { return is_static; }
  void OnVisibilityChanged(bool visible) override;
  Engine::Event<>& OnExternalLinkHide() { return _onExternalLinkHide; }
  Engine::Event<>& OnExternalLinkShow() { return _onExternalLinkShow; }

  bool is_static = false;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnEnable() override { CreateLink(); }
  void OnDisable() override { DestroyLink(); }

 private:
  Engine::Event<> _onExternalLinkHide;
  Engine::Event<> _onExternalLinkShow;

  static const bool registered;
};

}  // namespace ORBEX
