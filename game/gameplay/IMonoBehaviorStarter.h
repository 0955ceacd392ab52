#pragma once
// IMonoBehaviorStarter: a scene component that makes a starter for the main starter to run.
#include <memory>

#include "game/gameplay/IStarter.h"

namespace Starter {

class IMonoBehaviorStarter {
 public:
  virtual ~IMonoBehaviorStarter() = default;
  virtual Game::Scripts::DataTypes::FloatRange UpdateInterval() const = 0;
  virtual ::StarterPoint* StarterPoint() const = 0;
  virtual void SetStarterPoint(::StarterPoint* point) = 0;
  virtual std::shared_ptr<IStarter> Construct() = 0;
};

}  // namespace Starter
