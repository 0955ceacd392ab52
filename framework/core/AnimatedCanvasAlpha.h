#pragma once
// AnimatedCanvasAlpha: lets animation clips fade a UI object. A clip's "alpha" curve on this
// object sets the alpha of the CanvasGroup beside it (added when missing), which fades the
// object and everything below it together.
#include <string>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace ORBEX {

class AnimatedCanvasAlpha : public Engine::Behaviour, public Engine::IAnimatedPropertyReceiver {
 public:
  static constexpr const char* property = "alpha";

  void SetAnimatedFloat(const std::string& name, float value) override;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  Engine::UI::CanvasGroup* Group();

  Engine::Ref<Engine::UI::CanvasGroup> _group;
};

}  // namespace ORBEX
