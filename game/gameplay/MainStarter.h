#pragma once
// MainStarter: builds the level's starters when the scene starts and runs each on its own
// timer, a random interval apart, so their checks spread over frames. It also resets the
// level's resettable objects when the character respawns.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/IResetable.h"
#include "game/gameplay/IStarter.h"
#include "game/gameplay/StarterPoint.h"

namespace Engine {
class Routine;
class Transform;
}  // namespace Engine

namespace Starter {

class MainStarter : public Engine::Behaviour {
 public:
  // Makes the starter point ride on the transform, at its origin.
  void SetPointTo(Engine::Transform* target);
  void ResetObjects();

  ::StarterPoint* GetStarterPoint() const { return starterPoint.Get(); }
  void SetStarterPoint(::StarterPoint* point) { starterPoint = point; }
  const std::vector<std::shared_ptr<IStarter>>& Starters() const { return _starters; }

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;

 private:
  Engine::Routine UpdateStarter(std::shared_ptr<IStarter> starter);

  Engine::Ref<::StarterPoint> starterPoint;
  float radius = 1;  // the reach marker of the level editor
  std::vector<std::shared_ptr<IStarter>> _starters;
  std::vector<Engine::Ref<Game::Scripts::Level::IResetable>> _resetableObjects;

  static const bool registered;
};

}  // namespace Starter
