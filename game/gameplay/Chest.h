#pragma once
// Chest: the level's decorative chest. Its lid and glow are a tween set up on the object;
// it takes part in proximity activation without doing anything of its own.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/IAnimatable.h"

namespace Game::Scripts::Level {

class Chest : public Engine::Behaviour, public IAnimatable {
 public:
  Engine::Transform* Transform() override { return GetTransform(); }
  void Play() override {}
  void Stop() override {}
  void Animate() override {}

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  Engine::Ref<Engine::Component> compositeTweenObject;

  static const bool registered;
};

}  // namespace Game::Scripts::Level
