#pragma once
// ICollisionListener: what a component implements to hear contacts and triggers. The world
// finds listeners among the components of each collider's object (and of its body's object
// when the collider sits on a child) after every simulation step; implement only the calls
// you need. Callbacks may create and destroy objects: destruction is deferred as usual, and a
// listener destroyed during delivery gets no further calls.
namespace Engine {

class Collider;
struct Collision;
struct ControllerColliderHit;

class ICollisionListener {
 public:
  virtual ~ICollisionListener() = default;
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionStay(const Collision& collision) {}
  virtual void OnCollisionExit(const Collision& collision) {}
  virtual void OnTriggerEnter(Collider* other) {}
  virtual void OnTriggerStay(Collider* other) {}
  virtual void OnTriggerExit(Collider* other) {}
  // A character controller on this object touched a collider during Move().
  virtual void OnControllerColliderHit(const ControllerColliderHit& hit) {}
};

}  // namespace Engine
