#pragma once
// SlipperySurface: ice. Bodies on it keep at most a little drag, are held onto the surface
// (pulled down onto it a little each step, their bounce off it damped, pressed into it) and
// slide down it under their own gravity: a character's gravity direction from its
// CharacterGravity (a unit pull, not 9.8), anything else the world's gravity. Their speed along
// it is capped. On a solid surface it acts on bodies touching its top; as a trigger volume, on
// every body inside, along the volume's up axis. The character's own controller sets its speed
// across its gravity anew every step, so on the character the slide barely shows.
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/MathTypes.h"
#include "engine/physics/ICollisionListener.h"

namespace Engine {
class Rigidbody;
}

class SlipperySurface : public Engine::Behaviour, public Engine::ICollisionListener {
 public:
  static constexpr float kSurfaceDrag = 0.1f;  // 1/s, the most drag a body keeps on the surface

  unsigned slideLayers = Engine::LayerMask::kEverything;
  float extraSlideAcceleration = 0;  // units/s² along the slide, off at 0
  float maxSlideSpeed = 12;          // units/s along the surface, off at 0 or below
  float stickAcceleration = 25;      // units/s² into the surface, off at 0 or below
  float snapDistance = 0.08f;        // m pulled onto the surface in one step at most
  float skinOffset = 0.02f;          // m left between body and surface
  float normalAwayDamping = 0.85f;   // share of the velocity away from the surface removed per step
  bool requireTopContact = true;
  float minTopNormalY = 0.5f;

  void TryEnter(Engine::Rigidbody* body);
  void TryExit(Engine::Rigidbody* body);
  bool IsValidBody(const Engine::Rigidbody* body) const;
  void ApplyGroundGlueAndSlide(Engine::Rigidbody* body, Engine::Vector3 surfaceNormal);
  static Engine::Vector3 GetGravityVector(const Engine::Rigidbody* body);
  // Whether the surface holds the body's drags from before it arrived.
  bool HoldsDragOf(const Engine::Rigidbody* body) const;

  void OnCollisionEnter(const Engine::Collision& collision) override;
  void OnCollisionStay(const Engine::Collision& collision) override;
  void OnCollisionExit(const Engine::Collision& collision) override;
  void OnTriggerEnter(Engine::Collider* other) override;
  void OnTriggerStay(Engine::Collider* other) override;
  void OnTriggerExit(Engine::Collider* other) override;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  struct Drags {
    float linear = 0, angular = 0;
  };
  // Keyed by the body's instance id; a body destroyed on the surface leaves its entry behind.
  std::unordered_map<int, Drags> _origDrag;

  static const bool registered;
};
