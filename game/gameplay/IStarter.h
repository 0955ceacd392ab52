#pragma once
// IStarter: something that updates the reach of its level objects on its own timer.
#include "framework/game/FloatRange.h"

class StarterPoint;

namespace Starter {

class IStarter {
 public:
  virtual ~IStarter() = default;
  // Seconds between two updates, drawn anew after each.
  virtual Game::Scripts::DataTypes::FloatRange UpdateInterval() const = 0;
  virtual ::StarterPoint* StarterPoint() const = 0;
  virtual void SetStarterPoint(::StarterPoint* point) = 0;
  virtual void TickUpdate() = 0;
};

}  // namespace Starter
