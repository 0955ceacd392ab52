#pragma once
// AnimateObjectsComposite: groups the animated objects below it so the animated-objects
// starter steps them together, and only while the composite itself is in reach.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/IAnimatableComposite.h"
#include "game/gameplay/IAnimatableObject.h"

namespace Game::Scripts::Level {

class AnimateObjectsComposite : public Engine::Behaviour, public IAnimatableComposite {
 public:
  Engine::Transform* Transform() override { return GetTransform(); }
  // The first animated object of every descendant, depth first, marked as this one's.
  void Initialize() override;
  void Animate() override;
  void Play() override {}
  void Stop() override {}
  const std::vector<Engine::Ref<IAnimatableObject>>& Members() const { return animatableObjects; }

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  std::vector<Engine::Ref<IAnimatableObject>> animatableObjects;

  static const bool registered;
};

}  // namespace Game::Scripts::Level
