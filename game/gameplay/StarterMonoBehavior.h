#pragma once
// StarterMonoBehavior<T>: a scene component that drives a Starter<T> of its own and acts on
// each of its updates (TickUpdate) while enabled. The main starter runs the starter it makes.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/IMonoBehaviorStarter.h"
#include "game/gameplay/Starter.h"

namespace Starter::Starters {

template <typename T>
class StarterMonoBehavior : public Engine::Behaviour, public IMonoBehaviorStarter {
 public:
  Game::Scripts::DataTypes::FloatRange UpdateInterval() const override { return updateInterval; }
  ::StarterPoint* StarterPoint() const override { return _starterPoint.Get(); }
  void SetStarterPoint(::StarterPoint* point) override { _starterPoint = point; }
  const std::shared_ptr<Starter<T>>& GetStarter() const { return _starter; }

  std::shared_ptr<IStarter> Construct() override {
    _starter = std::make_shared<Starter<T>>(starterPoint.Get(), updateInterval);
    Initialize();
    if (IsActiveAndEnabled()) Subscribe();
    return _starter;
  }

  // What a component set up in code sets instead of the scene file.
  void SetUp(::StarterPoint* point, Game::Scripts::DataTypes::FloatRange interval) {
    starterPoint = point;
    _starterPoint = point;
    updateInterval = interval;
  }

 protected:
  virtual void Initialize() = 0;
  virtual void TickUpdate() = 0;

  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnEnable() override { Subscribe(); }
  // The starter itself keeps updating its reach; only this component stops hearing it.
  void OnDisable() override {
    if (_starter) _starter->OnUpdate().Remove({this, &StarterMonoBehavior::TickUpdate});
  }

  Game::Scripts::DataTypes::FloatRange updateInterval{0.1f, 0.5f};
  Engine::Ref<::StarterPoint> starterPoint;

 private:
  void Subscribe() {
    if (_starter) _starter->OnUpdate().Add({this, &StarterMonoBehavior::TickUpdate});
  }

  Engine::Ref<::StarterPoint> _starterPoint;
  std::shared_ptr<Starter<T>> _starter;
};

}  // namespace Starter::Starters
