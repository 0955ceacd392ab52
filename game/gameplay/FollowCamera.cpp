/*
 * Turns mouse drags into a yaw and a pitch and places the camera from them on an orbit round the
 * target. Update reads the slider into offset.z and the drag into the two angles; LateUpdate
 * builds the pose from those fields, so the camera still follows its target while control is taken
 * away. The sensitivity event changes only the speed used by later drags.
 */
#include "game/gameplay/FollowCamera.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/LocalizationManager.h"
#include "game/gameplay/MouseInputHandler.h"
#include "game/shell/GameBuffer.h"

namespace Game::Scripts::Cameras {

const bool FollowCamera::registered = Engine::TypeBuilder<FollowCamera>("FollowCamera")
                                          .Base<FollowCameraBase>()
                                          .Field("cameraSliderValueText", &FollowCamera::cameraSliderValueText)
                                          .Field("sliderRange", &FollowCamera::sliderRange)
                                          .Field("target", &FollowCamera::target)
                                          .Field("offset", &FollowCamera::offset)
                                          .Field("rotationSpeed", &FollowCamera::rotationSpeed)
                                          .Field("minXRotation", &FollowCamera::minXRotation)
                                          .Field("maxXRotation", &FollowCamera::maxXRotation)
                                          .Field("defaultXRotation", &FollowCamera::defaultXRotation)
                                          .Field("currentAngleY", &FollowCamera::currentAngleY)
                                          .Field("currentAngleX", &FollowCamera::currentAngleX)
                                          .Done();

void FollowCamera::Awake() {
  // The slider holds a positive distance while offset.z is negative behind the target, so an
  // offset of -10 is handed over as 10.
  if (auto* slider = sliderRange.Get()) slider->SetValueWithoutNotify(std::abs(offset.z));
  RefreshLabel();
  _inputHandler = std::make_shared<InputSystems::MouseInputHandler>(DefaultRotationSpeed);
  defaultRotationSpeed = DefaultRotationSpeed;
  // Overwrites whatever speed the field held before: a stored sensitivity of 0.5 gives 250.
  rotationSpeed = GameBuffer::CameraSensitivity() * DefaultRotationSpeed;
  GameBuffer::OnChangeCameraSensitivity().Add({this, &FollowCamera::OnSensitivityChanged});
}

void FollowCamera::OnDestroy() {
  // The event does not belong to the camera, so a handler left in it would still point at this
  // object after its destruction.
  GameBuffer::OnChangeCameraSensitivity().Remove({this, &FollowCamera::OnSensitivityChanged});
}

void FollowCamera::SetRangeSlider(Engine::UI::Slider* slider, Engine::UI::Text* label) {
  sliderRange = slider;
  cameraSliderValueText = label;
  if (slider) slider->SetValueWithoutNotify(std::abs(offset.z));
  RefreshLabel();
}

void FollowCamera::RefreshLabel() {
  Engine::UI::Text* label = cameraSliderValueText.Get();
  Engine::UI::Slider* slider = sliderRange.Get();
  if (!label || !slider) return;
  std::string text = ORBEX::LocalizationManager::GetString("camera_range", "Camera Range: {0}");
  char value[32];
  std::snprintf(value, sizeof(value), "%.2f", slider->Value());
  // A translation without the placeholder is shown as it is, without the number.
  if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  label->SetText(text);
}

void FollowCamera::ResetCamera() {
  if (Engine::Transform* followed = target.Get()) {
    const Engine::Vector3 forward = followed->Forward();
    // With x before z the angle is measured from +Z: a forward of (1, 0, 0) gives 90. Without a
    // target the last yaw stays.
    currentAngleY = std::atan2(forward.x, forward.z) * Engine::Mathf::Rad2Deg;
  }
  currentAngleX = defaultXRotation;
  SetIsCanControl(true);
}

void FollowCamera::Update() {
  // Leaving before the slider is read means a slider moved without control takes effect once
  // control returns.
  if (!IsCanControl()) return;
  if (Engine::UI::Slider* slider = sliderRange.Get()) offset.z = -slider->Value();
  RefreshLabel();
  if (!_inputHandler) return;
  // The handler must be updated before its drag state and delta are read, or both would be a frame
  // old.
  _inputHandler->UpdateInput();
  if (!_inputHandler->IsDragging()) return;
  const Engine::Vector2 delta = _inputHandler->GetInputDelta();
  const float step = rotationSpeed * Engine::Time::DeltaTime();
  currentAngleY += delta.x * step;
  // The vertical delta is subtracted, so a positive one lowers the pitch.
  currentAngleX = Engine::Mathf::Clamp(currentAngleX - delta.y * step, minXRotation, maxXRotation);
}

void FollowCamera::LateUpdate() {
  Engine::Transform* followed = target.Get();
  if (!followed) return;
  const Engine::Quaternion turn = Engine::Rotation::Euler(currentAngleX, currentAngleY, 0);
  // The negated absolute value keeps the camera behind the target whichever sign offset.z has;
  // offset.x is not used.
  const Engine::Vector3 position = followed->Position() + turn * Engine::Vector3{0, offset.y, -std::abs(offset.z)};
  Engine::Transform* self = GetTransform();
  const Engine::Vector3 toTarget = followed->Position() - position;
  const float yaw = std::atan2(toTarget.x, toTarget.z) * Engine::Mathf::Rad2Deg;
  // The pitch is the orbit's own, not that of the line to the target, so the height offset does
  // not tip the view.
  self->SetPositionAndRotation(position, Engine::Rotation::Euler(currentAngleX, yaw, 0));
}

}  // namespace Game::Scripts::Cameras
