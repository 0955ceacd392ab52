#pragma once
// BoneFollower: keeps an object fixed to a bone of an animated rig. The offsets from the bone
// are taken when the scene starts (position and rotation in the bone's frame, scale as a
// ratio to the bone's world scale); after every frame's animation the object is put back at
// those offsets for each part that follows. Without a bone it does nothing.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Scripts {

class BoneFollower : public Engine::Behaviour {
 public:
  void RecalculateOffsets();
  void CalculateInitialOffsets();

  void SetBone(Engine::Transform* followed) { bone = followed; }
  void SetFollow(bool position, bool rotation, bool scale) {
    followPosition = position;
    followRotation = rotation;
    followScale = scale;
  }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kLateUpdate; }
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  Engine::Ref<Engine::Transform> bone;
  bool followPosition = true;
  bool followRotation = true;
  bool followScale = true;
  Engine::Ref<Engine::Transform> _meshTransform;
  Engine::Vector3 _initialPositionOffset{0, 0, 0};
  Engine::Quaternion _initialRotationOffset{1, 0, 0, 0};
  Engine::Vector3 _initialScaleOffset{1, 1, 1};
};

}  // namespace Game::Scripts
