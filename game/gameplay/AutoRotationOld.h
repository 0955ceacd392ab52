#pragma once
// AutoRotationOld: spins its object about an axis of its own while the player is near (the
// animated-objects starter steps it, or its composite does). It offers a holder child for riders
// whose scale undoes the object's, so a rider keeps its size. In a room only the master spins it.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "game/gameplay/IAnimatableObject.h"
#include "game/gameplay/IParentable.h"

namespace Engine {
class GameObject;
}

namespace Game::Scripts::Level {

class AutoRotationOld : public Engine::Behaviour, public IParentable, public IAnimatableObject {
 public:
  static constexpr const char* kHolderName = "CharacterHolder";

  Engine::Transform* Transform() override { return GetTransform(); }
  // The holder for riders, its scale set anew; null when the object takes none.
  Engine::Transform* Parent() override;
  void InitParentScale();
  void Animate() override;
  void Play() override {}
  void Stop() override {}
  bool IsCompositeObject() const override { return _isCompositeObject; }
  void SetIsCompositeObject(bool value) override { _isCompositeObject = value; }

  void SetUp(Engine::Vector3 axis, float degreesPerSecond) {
    rotationAxis = axis;
    rotationSpeed = degreesPerSecond;
  }

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;

 private:
  Engine::Vector3 rotationAxis{0, 1, 0};
  float rotationSpeed = 100;
  bool isCanParantable = true;
  Engine::Ref<Engine::GameObject> _characterHolder;
  bool _isCompositeObject = false;

  static const bool registered;
};

}  // namespace Game::Scripts::Level
