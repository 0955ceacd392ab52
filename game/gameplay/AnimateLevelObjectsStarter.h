#pragma once
// AnimateLevelObjectsStarter: steps the animated level objects in reach, about once a frame.
// Its candidates are the level's composites and the animated objects no composite owns, so a
// composite's members are stepped only through their composite.
#include "game/gameplay/IAnimatable.h"
#include "game/gameplay/Starter.h"

namespace Game::Scripts::Level {

class AnimateLevelObjectsStarter : public ::Starter::Starter<IAnimatable> {
 public:
  AnimateLevelObjectsStarter(::StarterPoint* starterPoint, DataTypes::FloatRange updateInterval);

  const Objects& StarterObjects() const override { return _animatables; }
  void SetStarterObjects(Objects objects) override { _animatables = std::move(objects); }
  // Steps the objects in reach as of the previous update, then updates the reach.
  void TickUpdate() override;

 protected:
  Objects& MutableStarterObjects() override { return _animatables; }

 private:
  Objects _animatables;
};

}  // namespace Game::Scripts::Level
