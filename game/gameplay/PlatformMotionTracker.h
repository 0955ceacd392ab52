#pragma once
// PlatformMotionTracker: the platform's local-to-world matrix at its last two physics steps,
// so a rider can ask how far any point of the platform moved in the last step: translation,
// turning and scaling all show in the difference. Riders add one to a platform that has none.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

class PlatformMotionTracker : public Engine::Behaviour {
 public:
  const Engine::Matrix4x4& PrevFixed() const { return _prevFixed; }
  const Engine::Matrix4x4& CurrFixed() const { return _currFixed; }

  // World displacement of a point fixed to the platform (local space) between the two samples.
  Engine::Vector3 GetDeltaAtLocalPoint(Engine::Vector3 localPoint) const;
  Engine::Vector3 GetVelocityAtLocalPoint(Engine::Vector3 localPoint, float fixedDeltaTime) const;
  Engine::Vector3 LocalToWorld(Engine::Vector3 localPoint) const;
  // One sample: the latest becomes the previous and the platform's pose now the latest.
  void Sample();

 protected:
  unsigned Callbacks() const override { return Engine::kFixedUpdate; }
  void Awake() override;
  void FixedUpdate() override { Sample(); }

 private:
  Engine::Matrix4x4 _prevFixed{1.0f};
  Engine::Matrix4x4 _currFixed{1.0f};

  static const bool registered;
};
