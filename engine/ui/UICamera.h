#pragma once
// IUICamera: what the UI needs from a camera to place screen-space-camera canvases and to
// hit-test canvases that are not overlays. The render module's camera implements it; the
// main camera is found through a provider the render module installs.
#include <functional>

#include "engine/core/MathTypes.h"

namespace Engine::UI {

class IUICamera {
 public:
  virtual ~IUICamera() = default;
  // Screen pixels (origin bottom-left) and a distance along the view direction to world.
  virtual Vector3 ScreenToWorldPoint(Vector3 screen) const = 0;
  // World to screen pixels; z is the distance in front of the camera.
  virtual Vector3 WorldToScreenPoint(Vector3 world) const = 0;
  virtual void ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const = 0;
  virtual Quaternion ViewRotation() const = 0;
  // Higher draws later (over lower ones); orders hits of canvases seen by different cameras.
  virtual float ViewDepth() const = 0;
};

class UICameras {
 public:
  // The camera world-space canvases use when they name none; null without a provider.
  static IUICamera* Main();
  static void SetMainProvider(std::function<IUICamera*()> provider);
};

}  // namespace Engine::UI
