#pragma once
// BoxCollider: a box of the given size (m, before scale) around the centre.
#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
 public:
  Vector3 Size() const { return _size; }
  void SetSize(Vector3 size);

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
  Vector3 ClosestPointInShape(Vector3 point, Vector3 scale) const override;

 private:
  Vector3 _size{1, 1, 1};
};

}  // namespace Engine
