#pragma once
// TransformSync: sends the owner's position and rotation with its view's updates and moves
// the copies toward the latest received pose, spread over one update interval so they move
// smoothly between updates. Needs a NetworkView on the same object.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace Engine::Net {

class NetworkView;
class ViewStream;

class TransformSync : public Component {
 public:
  // s: the time over which a copy blends from its pose to a newly received one.
  void SetInterpolationTime(float seconds) { _interpolationTime = seconds; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return kUpdate; }
  void Awake() override;
  void Update() override;

 private:
  void Observe(ViewStream& stream);

  NetworkView* _view = nullptr;  // same object: lives as long as this component
  bool _hasTarget = false;
  Vector3 _fromPosition{}, _toPosition{};
  Quaternion _fromRotation = IdentityRotation(), _toRotation = IdentityRotation();
  float _blend = 1;
  float _interpolationTime = 0.1f;
};

}  // namespace Engine::Net
