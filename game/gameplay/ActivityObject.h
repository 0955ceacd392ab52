#pragma once
// ActivityObject: an object that exists only while the player is near: switched on when it
// comes into reach and off when it leaves.
#include "engine/core/Component.h"
#include "game/gameplay/IActivityObject.h"

namespace Starter::Implementations {

class ActivityObject : public Engine::Behaviour, public IActivityObject {
 public:
  Engine::Transform* Transform() override { return GetTransform(); }
  void Play() override;
  void Stop() override;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  static const bool registered;
};

}  // namespace Starter::Implementations
