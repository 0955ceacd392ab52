#pragma once
// FollowCamera: the orbit camera of a scene-placed level. A mouse drag (not one that starts
// on the UI) turns it round the target, its pitch kept between minXRotation and maxXRotation;
// a slider sets its distance. Its speed is the stored camera sensitivity times 500, and
// follows the sensitivity when the player changes it.
#include <memory>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/gameplay/FollowCameraBase.h"
#include "game/gameplay/IInputHandler.h"

namespace Game::Scripts::Cameras {

class FollowCamera : public FollowCameraBase {
 public:
  static constexpr float DefaultRotationSpeed = 500.0f;

  // Behind the target, at the default pitch, and under the player's control again.
  void ResetCamera() override;
  void ChangeCameraSensitivity(float value) { rotationSpeed = defaultRotationSpeed * value; }

  void SetTarget(Engine::Transform* newTarget) { target = newTarget; }
  Engine::Transform* Target() const { return target.Get(); }
  void SetRangeSlider(Engine::UI::Slider* slider, Engine::UI::Text* label);
  void SetInputHandler(std::shared_ptr<InputSystems::IInputHandler> handler) { _inputHandler = std::move(handler); }

  float CurrentAngleX() const { return currentAngleX; }
  float CurrentAngleY() const { return currentAngleY; }
  float RotationSpeed() const { return rotationSpeed; }
  Engine::Vector3 Offset() const { return offset; }

  float minXRotation = -30;
  float maxXRotation = 60;
  float defaultXRotation = 20;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate | Engine::kLateUpdate; }
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void RefreshLabel();
  void OnSensitivityChanged(float value) { ChangeCameraSensitivity(value); }

  Engine::Ref<Engine::UI::Text> cameraSliderValueText;
  Engine::Ref<Engine::UI::Slider> sliderRange;
  Engine::Ref<Engine::Transform> target;
  Engine::Vector3 offset{0, 5, -10};
  float rotationSpeed = 100;
  float currentAngleY = 0;
  float currentAngleX = 0;
  float defaultRotationSpeed = DefaultRotationSpeed;
  std::shared_ptr<InputSystems::IInputHandler> _inputHandler;
};

}  // namespace Game::Scripts::Cameras
