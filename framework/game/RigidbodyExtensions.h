#pragma once
// RigidbodyExtensions: freezing a physics body in place. Works on any body with
// SetConstraints(mask) that takes the engine's constraint bits (2, 4, 8: position X, Y, Z).
namespace Game::Scripts::Additional::Extensions {

class RigidbodyExtensions {
 public:
  static constexpr unsigned FreezePositionMask = 2u | 4u | 8u;

  // Position frozen on all axes; any rotation freeze is cleared. Nothing for a null body.
  template <typename Body>
  static void FreezeMovement(Body* rigidbody) {
    if (rigidbody) rigidbody->SetConstraints(FreezePositionMask);
  }
  template <typename Body>
  static void UnfreezeMovement(Body* rigidbody) {
    if (rigidbody) rigidbody->SetConstraints(0u);
  }
};

}  // namespace Game::Scripts::Additional::Extensions
