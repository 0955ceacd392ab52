#pragma once
// MovablePlatform: shuttles a platform back and forth along a path of points at a steady speed,
// pausing at both ends. It moves whether or not the player is near (the starter's play, stop
// and step calls leave it alone), on every device for that device alone: it is not networked.
// An end point holds the platform for two pauses (the second because the turn-back index lands
// on the point just reached), the very first departure for one; a path of one point pauses
// there for good.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/gameplay/IAnimatableObject.h"
#include "game/gameplay/IParentable.h"
#include "game/gameplay/IRecordableObject.h"

namespace Game::Scripts::Level::Platforms {

class MovablePlatform : public Engine::Behaviour,
                        public IAnimatableObject,
                        public IParentable,
                        public IRecordableObject {
 public:
  static constexpr float kArrived = 0.01f;  // m from a point that counts as on it

  void SetUp(Engine::Transform* platform, float speed, std::vector<Engine::Transform*> path, float pause);

  Engine::Transform* Transform() override { return GetTransform(); }
  Engine::Transform* Parent() override { return _platform.Get(); }
  void Play() override {}
  void Stop() override {}
  void Animate() override {}
  bool IsCompositeObject() const override { return _isCompositeObject; }
  void SetIsCompositeObject(bool value) override { _isCompositeObject = value; }
  bool CanRecord() const override { return false; }

  bool IsPaused() const { return _isPaused; }
  int CurrentPointIndex() const { return _currentPointIndex; }
  int Direction() const { return _direction; }

  Engine::Routine PauseAtPoint(float duration);

 protected:
  unsigned Callbacks() const override { return Engine::kFixedUpdate; }
  void Start() override;
  void FixedUpdate() override;

 private:
  Engine::Ref<Engine::Transform> _platform;
  float _speed = 0;
  std::vector<Engine::Ref<Engine::Transform>> _path;
  float _pauseTimeInLastFirstPoint = 0;
  bool _isPaused = false;
  int _currentPointIndex = 0;
  int _direction = 1;
  bool _isCompositeObject = false;

  static const bool registered;
};

}  // namespace Game::Scripts::Level::Platforms
