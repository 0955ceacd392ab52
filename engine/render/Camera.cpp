/*
 * Turns a camera's settings and its object's transform into matrices, and uses them to carry
 * points between world, viewport and screen space. World points go through the view and projection
 * matrices to viewport fractions, then through PixelRect to pixels; the way back inverts the same
 * steps. Nothing is cached, so a changed setting shows in the next call. Cameras enter themselves
 * in a list of live instances, which Main and AllCameras search.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LiveInstances.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {
namespace {
const bool clearNames = EnumNames<CameraClearFlags>::Register({{CameraClearFlags::Skybox, "Skybox"},
                                                               {CameraClearFlags::SolidColor, "SolidColor"},
                                                               {CameraClearFlags::Depth, "Depth"},
                                                               {CameraClearFlags::Nothing, "Nothing"}});
}  // namespace

// Registration happens as a side effect of initialising this constant. The explicit aspect,
// _aspect, is not among the registered fields.
const bool Camera::registered = TypeBuilder<Camera>("Camera")
                                    .Base<Behaviour>()
                                    .Field("fieldOfView", &Camera::fieldOfView)
                                    .Field("orthographic", &Camera::orthographic)
                                    .Field("orthographicSize", &Camera::orthographicSize)
                                    .Field("nearClipPlane", &Camera::nearClipPlane)
                                    .Field("farClipPlane", &Camera::farClipPlane)
                                    .Field("rect", &Camera::rect)
                                    .Field("depth", &Camera::depth)
                                    .Field("clearFlags", &Camera::clearFlags)
                                    .Field("backgroundColor", &Camera::backgroundColor)
                                    .Field("cullingMask", &Camera::cullingMask)
                                    .Done();

Camera::Camera() { LiveInstances<Camera>::Add(this); }

// The list holds plain pointers, so a camera left in it would dangle.
Camera::~Camera() { LiveInstances<Camera>::Remove(this); }

Camera* Camera::Main() {
  for (Camera* camera : LiveInstances<Camera>::OnActiveObjects())
    if (camera->IsActiveAndEnabled() && camera->CompareTag("MainCamera")) return camera;
  return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> cameras;
  for (Camera* camera : LiveInstances<Camera>::OnActiveObjects())
    if (camera->IsActiveAndEnabled()) cameras.push_back(camera);
  // A stable sort keeps cameras of equal depth in the order the list gave them.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return cameras;
}

Rect Camera::PixelRect() const {
  float w = float(Screen::Width()), h = float(Screen::Height());
  // The normalised rect is clipped to the screen, as a viewport cannot leave it.
  float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
  // The edges are clamped, not the size: x = -0.25 with width 1 covers 0 to 0.75, or 960 of 1280
  // pixels. A rect wholly off screen ends up with size 0.
  float x1 = Mathf::Clamp01(rect.XMax()), y1 = Mathf::Clamp01(rect.YMax());
  return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

float Camera::Aspect() const {
  if (_aspect > 0) return _aspect;
  Rect r = PixelRect();
  // A rect without height gives 1 instead of a division by zero.
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  const Transform* t = GetTransform();
  Matrix4x4 cameraToWorld = glm::translate(Matrix4x4(1), t->Position()) * glm::mat4_cast(t->Rotation());
  // The object's scale is left out on purpose of the matrix, so it cannot distort the view. The z
  // flip comes after the inverse: a point 5 units ahead gets view z = -5.
  return glm::scale(Matrix4x4(1), Vector3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

Matrix4x4 Camera::ProjectionMatrix() const {
  float aspect = Aspect();
  if (orthographic)
    return glm::ortho(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize, orthographicSize,
                      nearClipPlane, farClipPlane);
  return glm::perspective(fieldOfView * Mathf::Deg2Rad, aspect, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector4 view = WorldToCameraMatrix() * Vector4(world, 1);
  Vector4 clip = ProjectionMatrix() * view;
  float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, -view.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  Rect r = PixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  Rect r = PixelRect();
  // An empty rect yields 0 on that axis rather than a division by zero.
  return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  // The point on the near plane, then pushed to the asked distance in front of the camera.
  Vector4 nearView = glm::inverse(ProjectionMatrix()) * Vector4(v.x * 2 - 1, v.y * 2 - 1, -1, 1);
  Vector3 view = Vector3(nearView) / nearView.w;
  // Without perspective x and y hold at any depth, so only z is replaced. With it, the near-plane
  // point is stretched along its line from the camera: near 0.3 and distance 3 give a factor of
  // 10.
  if (orthographic) view.z = -v.z;
  else view *= v.z / nearClipPlane;
  return Vector3(glm::inverse(WorldToCameraMatrix()) * Vector4(view, 1));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 v) const {
  Vector3 origin = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
  if (orthographic) return Ray(origin, GetTransform()->Forward());
  // The line from the camera through the near-plane point is the ray's direction.
  return Ray(origin, origin - GetTransform()->Position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace Engine
