#pragma once
// MenuViewCharacter: the player's character on the main menu's turntable. Dragging that starts
// on the character turns it about its up axis; a few seconds after the player lets go it eases
// back to face along the camera. FastResetRotation eases it back at once, twice as fast, until
// the next drag; CanAutoResetRotation off keeps it where the player left it.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace Engine {
class Camera;
class Collider;
}  // namespace Engine

namespace Game::Scripts::Menu {

class MenuViewCharacter : public Engine::Behaviour {
 public:
  static constexpr float kTouchTurnScale = 0.1f;  // pixels of a touch turn a tenth as far as the mouse axis

  void FastResetRotation() { _fastResetRotation = true; }
  bool CanAutoResetRotation() const { return _canAutoResetRotation; }
  void SetCanAutoResetRotation(bool value) { _canAutoResetRotation = value; }
  bool IsDragging() const { return _isDragging; }

  float rotationSpeed = 5;
  float returnDelay = 3;  // game seconds after a drag before the character turns back
  Engine::Ref<Engine::Camera> camera;
  Engine::Ref<Engine::Collider> characterCollider;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Start() override;
  void Update() override;

 private:
  bool PressedOnCharacter() const;
  static bool Released();
  static float TurnAmount(float rotationSpeed);
  Engine::Quaternion FacingCamera() const;

  bool _isDragging = false;
  double _lastDragTime = 0;
  Engine::Quaternion _targetRotation;
  bool _fastResetRotation = false;
  bool _canAutoResetRotation = true;
};

}  // namespace Game::Scripts::Menu
