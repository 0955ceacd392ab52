#pragma once
// Camera: a view of the 3D scene into a rect of the screen. Space conventions:
//   screen    pixels, origin at the bottom-left corner, y up; z = world units in front of the camera
//   viewport  0..1 across the camera's rect, origin bottom-left; z as for screen
//   view      the camera looks along -Z (the view matrix mirrors the game's left-handed
//             +Z forward), so the projection is the usual OpenGL one with depth -1..1
// Main() is the first enabled camera tagged "MainCamera"; AllCameras() are the enabled
// cameras in drawing order (depth ascending, then creation order).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ray.h"

namespace Engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
 public:
  Camera();
  ~Camera() override;

  // Both read the runtime's list of cameras, not the whole scene: the game asks every frame.
  static Camera* Main();
  static std::vector<Camera*> AllCameras();
  static int AllCamerasCount() { return static_cast<int>(AllCameras().size()); }

  float FieldOfView() const { return fieldOfView; }  // degrees, vertical
  void SetFieldOfView(float degrees) { fieldOfView = degrees; }
  bool Orthographic() const { return orthographic; }
  void SetOrthographic(bool value) { orthographic = value; }
  float OrthographicSize() const { return orthographicSize; }  // half the view's height, world units
  void SetOrthographicSize(float value) { orthographicSize = value; }
  float NearClipPlane() const { return nearClipPlane; }
  void SetNearClipPlane(float value) { nearClipPlane = value; }
  float FarClipPlane() const { return farClipPlane; }
  void SetFarClipPlane(float value) { farClipPlane = value; }
  Rect ViewportRect() const { return rect; }  // normalised
  void SetViewportRect(Rect value) { rect = value; }
  Rect PixelRect() const;
  int PixelWidth() const { return static_cast<int>(PixelRect().width); }
  int PixelHeight() const { return static_cast<int>(PixelRect().height); }
  // Width over height: the pixel rect's unless set explicitly.
  float Aspect() const;
  void SetAspect(float value) { _aspect = value; }
  void ResetAspect() { _aspect = 0; }
  float Depth() const { return depth; }
  void SetDepth(float value) { depth = value; }
  CameraClearFlags ClearFlags() const { return clearFlags; }
  void SetClearFlags(CameraClearFlags value) { clearFlags = value; }
  Color BackgroundColor() const { return backgroundColor; }
  void SetBackgroundColor(Color value) { backgroundColor = value; }
  int CullingMask() const { return cullingMask; }
  void SetCullingMask(int mask) { cullingMask = mask; }
  bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1; }

  Matrix4x4 WorldToCameraMatrix() const;
  Matrix4x4 ProjectionMatrix() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // From the near plane through the point (x, y; z is ignored).
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }

 private:
  float fieldOfView = 60;
  bool orthographic = false;
  float orthographicSize = 5;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Rect rect{0, 0, 1, 1};
  float depth = 0;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  int cullingMask = -1;
  float _aspect = 0;
};

}  // namespace Engine
