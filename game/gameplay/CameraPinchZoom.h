#pragma once
// CameraPinchZoom: two fingers pinch the free-look camera's field of view. Spreading the
// fingers narrows it (zooms in). Fingers on the move joystick or on blocking UI never pinch;
// UI objects named with "CameraUI" let the pinch through.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/rig/FreeLookCamera.h"

namespace Game::Scripts::Cameras {

class CameraPinchZoom final : public Engine::Behaviour {
 public:
  static constexpr float kZoomCooldown = 0.03f;  // s between zoom steps

  void SetFreeLookCamera(Engine::FreeLookCamera* camera) { freeLookCamera = camera; }
  void SetJoystickArea(std::optional<Engine::Rect> area) { joystickArea = area; }
  bool IsPinching() const { return isPinching; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Update() override;

 private:
  bool CanPinch(const Engine::Touch& touch) const;
  bool OverJoystick(Engine::Vector2 position) const;
  static bool OverBlockingUi(Engine::Vector2 position);

  Engine::Ref<Engine::FreeLookCamera> freeLookCamera;
  float zoomSpeed = 0.2f;
  float minFOV = 55;
  float maxFOV = 95;
  std::optional<Engine::Rect> joystickArea;
  float joystickRadius = 150;   // px: the lower-left square when no area is set
  float minPinchDistance = 30;  // px
  float pinchThreshold = 1;     // px
  double lastZoomTime = -1;
  bool isPinching = false;
};

}  // namespace Game::Scripts::Cameras
