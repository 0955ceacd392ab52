#pragma once
// ITriggerListener2D: what a component implements to hear 2D trigger overlaps. The 2D world
// calls it on the components of both colliders' objects (and of a collider's body object when
// it sits on a child) after every step: enter once, stay every step while overlapping, exit once.
namespace Engine {

class Collider2D;

class ITriggerListener2D {
 public:
  virtual ~ITriggerListener2D() = default;
  virtual void OnTriggerEnter2D(Collider2D* other) {}
  virtual void OnTriggerStay2D(Collider2D* other) {}
  virtual void OnTriggerExit2D(Collider2D* other) {}
};

}  // namespace Engine
