#pragma once
// AnimatorSync: sends the owner's animator parameters and current state with its view's
// updates, so copies play what the owner plays. Whatever parameters the animator's controller
// has go out, each with its name hash and type, so a copy applies the ones its own controller
// shares and skips the rest. Triggers go out while set; the owner's current state is sent too,
// because a trigger consumed between two updates never shows: a copy that is not blending and
// stands in another state jumps to the owner's. Needs a NetworkView on the same object; the
// animator is the first in the object or its children (looked up again while there is none).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Animator;
}

namespace Engine::Net {

class NetworkView;
class ViewStream;

class AnimatorSync : public Component {
 public:
  static constexpr std::int32_t kMaxParameters = 64;  // more in one update is a broken stream

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void Awake() override;

 private:
  void Observe(ViewStream& stream);
  Animator* FindAnimator();

  Ref<Animator> _animator;
};

}  // namespace Engine::Net
