#pragma once
// UICameraBridge: lets the UI use a render camera: it sits beside a Camera and answers for
// it. Without another provider, the UI's main camera is the render main camera's bridge,
// added to it on first use.
#include "engine/core/Component.h"
#include "engine/ui/UICamera.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class UICameraBridge : public Behaviour, public IUICamera {
 public:
  Vector3 ScreenToWorldPoint(Vector3 screen) const override;
  Vector3 WorldToScreenPoint(Vector3 world) const override;
  void ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const override;
  Quaternion ViewRotation() const override;
  float ViewDepth() const override;

  // The bridge of the render main camera (made when missing), or null without one.
  static IUICamera* OfMainCamera();
  static const bool registered;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }

 private:
  Camera* Target() const;
};

}  // namespace Engine::UI
