/*
 * Collects starters from three sources into one list: those built here, those that are scene
 * components, and those that scene makers construct. Start then gives every entry its own endless
 * routine, which ticks it and waits. The same pass gathers the resettable objects, so ResetObjects
 * has nothing to work on before Start has run. Neither list is refreshed later.
 */
#include "game/gameplay/MainStarter.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/game/FindComponentExtensions.h"
#include "game/gameplay/AnimateLevelObjectsStarter.h"
#include "game/gameplay/IActivityObject.h"
#include "game/gameplay/IMonoBehaviorStarter.h"
#include "game/gameplay/IStarterParticleSystem.h"
#include "game/gameplay/Starter.h"

namespace Starter {

using Extensions::FindComponentExtensions;
using Game::Scripts::DataTypes::FloatRange;

const bool MainStarter::registered = Engine::TypeBuilder<MainStarter>("MainStarter")
                                         .Base<Engine::Behaviour>()
                                         .Field("starterPoint", &MainStarter::starterPoint)
                                         .Field("radius", &MainStarter::radius)
                                         .Done();

void MainStarter::Start() {
  ::StarterPoint* point = starterPoint.Get();
  // The starters built here receive the pointer read at the top of Start. SetStarterPoint called
  // later changes the field alone, whereas SetPointTo moves the point itself.
  _starters.push_back(std::make_shared<Starter<IStarterParticleSystem>>(point, FloatRange(0.1f, 0.5f)));
  // Animated objects step about once a frame: any interval below a frame does that.
  _starters.push_back(
      std::make_shared<Game::Scripts::Level::AnimateLevelObjectsStarter>(point, FloatRange(0.001f, 0.005f)));
  _starters.push_back(std::make_shared<Starter<Implementations::IActivityObject>>(point, FloatRange(0.1f, 0.5f)));
  // A starter that is itself a scene component lives as long as the scene: share, not own.
  for (IStarter* starter : Engine::Runtime::Current().FindObjectsOfType<IStarter>(true))
    _starters.push_back(std::shared_ptr<IStarter>(std::shared_ptr<IStarter>(), starter));
  // A maker that throws is logged and one that returns null is passed over, so the remaining
  // makers still get their turn.
  for (IMonoBehaviorStarter* maker : Engine::Runtime::Current().FindObjectsOfType<IMonoBehaviorStarter>(true)) {
    try {
      if (std::shared_ptr<IStarter> made = maker->Construct()) _starters.push_back(std::move(made));
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("MainStarter: a scene starter failed to start: ") + e.what());
    } catch (...) {
      Engine::Log::Error("MainStarter: a scene starter failed to start");
    }
  }
  for (auto* resetable : FindComponentExtensions::FindComponents<Game::Scripts::Level::IResetable>())
    _resetableObjects.emplace_back(resetable);
  // Comes last, once all three sources have filled the list; an entry added after this loop would
  // get no routine.
  for (const std::shared_ptr<IStarter>& starter : _starters) StartRoutine(UpdateStarter(starter));
}

// The pointer is taken by value so that the coroutine keeps its own copy across the waits. For a
// scene component that copy owns nothing and does not prolong its life.
Engine::Routine MainStarter::UpdateStarter(std::shared_ptr<IStarter> starter) {
  while (true) {
    // The try sits inside the loop: a tick that throws is logged and tried again after the next
    // wait instead of ending the routine.
    try {
      starter->TickUpdate();
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("MainStarter: a starter's update failed: ") + e.what());
    } catch (...) {
      Engine::Log::Error("MainStarter: a starter's update failed");
    }
    // The interval is drawn anew on each pass, and the first tick comes before any wait. A range
    // of 0.1 to 0.5 s gives roughly 2 to 10 ticks a second.
    co_await Engine::Wait::Seconds(starter->UpdateInterval().GetRandom());
  }
}

void MainStarter::SetPointTo(Engine::Transform* target) {
  ::StarterPoint* point = starterPoint.Get();
  if (!point || !target) return;
  point->GetTransform()->SetParent(target, false);
  point->GetTransform()->SetLocalPosition(Engine::Vectors::Zero);
}

void MainStarter::ResetObjects() {
  // The entries are references, tested before use, so one that has become empty is skipped.
  for (const auto& resetable : _resetableObjects)
    if (resetable) resetable->ResetObject();
}

}  // namespace Starter
