#pragma once
// ConveyorPlatform: carries what rides on it along a direction at a steady speed. On a solid
// platform it acts on bodies standing on its top (a contact normal pointing up enough), so a
// body brushing its side is left alone; as a trigger volume it acts on every body inside. The
// carry is a physics move of the body's position, not a change of its velocity, so it adds to
// whatever the body's own controller does in the same step.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/MathTypes.h"
#include "engine/physics/ICollisionListener.h"

namespace Engine {
class Rigidbody;
}

class ConveyorPlatform : public Engine::Behaviour, public Engine::ICollisionListener {
 public:
  unsigned rideLayers = Engine::LayerMask::kEverything;
  Engine::Vector3 localDirection{0, 0, 1};
  bool useLocalDirection = true;
  bool projectHorizontally = true;  // drop the world-vertical part of the direction
  bool requireTopContact = true;
  float minTopNormalY = 0.6f;

  float ConveyorSpeed() const { return conveyorSpeed; }
  void SetConveyorSpeed(float speed);  // units/s, never below 0

  bool IsValidBody(const Engine::Rigidbody* body) const;
  // The unit world direction of travel; zero when there is none (straight up when projected).
  Engine::Vector3 TravelDirection() const;
  void ApplyConveyorStep(Engine::Rigidbody* body);

  void OnCollisionStay(const Engine::Collision& collision) override;
  void OnTriggerStay(Engine::Collider* other) override;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  // A character's foot sensor over the top: the character stands there (the sensor reaches
  // below its capsule and hears a landing before the capsule touches).
  bool StandsOnTop(const Engine::Collider* footSensor) const;
  // Once per body and physics step, whether its capsule or its foot sensor told of it.
  void CarryOnce(Engine::Rigidbody* body);

  float conveyorSpeed = 4;
  double _carriedAt = -1;
  std::vector<const Engine::Rigidbody*> _carried;

  static const bool registered;
};
