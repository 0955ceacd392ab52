#pragma once
// NetworkedBody: a networked object's body is simulated on its owner's device only. On the
// other players' copies it turns kinematic, so their pose comes from the owner's updates alone
// and the local player's character bumps into it as into a moving wall instead of pushing the
// copy off the owner's path. Outside a room (a view that was never set up) nothing changes.
#include "engine/core/Component.h"

namespace Game::Scripts::CustomNet {

class NetworkedBody final : public Engine::Behaviour {
 public:
  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;
};

}  // namespace Game::Scripts::CustomNet
