#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {
namespace {
const bool clearNames = EnumNames<CameraClearFlags>::Register({{CameraClearFlags::Skybox, "Skybox"},
                                                               {CameraClearFlags::SolidColor, "SolidColor"},
                                                               {CameraClearFlags::Depth, "Depth"},
                                                               {CameraClearFlags::Nothing, "Nothing"}});
// Every camera made in a runtime. Main() runs many times a frame (input, panels facing the
// view, UI raycasts), and a scan of every object for its cameras costs more than the frame.
struct MadeCameras : RuntimeSystem {
  std::vector<Ref<Camera>> cameras;
};

// A camera that a scan of the scene's objects would meet: alive, on a live object, and neither
// about to be destroyed.
bool InScene(const Camera* camera) {
  const GameObject* object = camera->GetGameObject();
  return object && !object->IsDestroyRequested() && !camera->IsDestroyRequested();
}

// The order a scan meets cameras in: their objects' creation order, then the cameras' own.
bool MetBefore(const Camera* a, const Camera* b) {
  const int objectA = a->GetGameObject()->GetInstanceID(), objectB = b->GetGameObject()->GetInstanceID();
  return objectA != objectB ? objectA < objectB : a->GetInstanceID() < b->GetInstanceID();
}

std::vector<Ref<Camera>>& LiveCameras() {
  std::vector<Ref<Camera>>& cameras = Runtime::Current().GetSystem<MadeCameras>().cameras;
  std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera; });
  return cameras;
}
}  // namespace

Camera::Camera() {
  if (Runtime* runtime = Runtime::CurrentOrNull()) runtime->GetSystem<MadeCameras>().cameras.emplace_back(this);
}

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

Camera* Camera::Main() {
  Camera* first = nullptr;
  for (const Ref<Camera>& ref : LiveCameras()) {
    Camera* camera = ref.Get();
    if (!InScene(camera) || !camera->IsActiveAndEnabled() || !camera->CompareTag("MainCamera")) continue;
    if (!first || MetBefore(camera, first)) first = camera;
  }
  return first;
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> cameras;
  for (const Ref<Camera>& ref : LiveCameras())
    if (InScene(ref.Get()) && ref->IsActiveAndEnabled()) cameras.push_back(ref.Get());
  std::sort(cameras.begin(), cameras.end(), MetBefore);
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return cameras;
}

Rect Camera::PixelRect() const {
  float w = float(Screen::Width()), h = float(Screen::Height());
  // The normalised rect is clipped to the screen, as a viewport cannot leave it.
  float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
  float x1 = Mathf::Clamp01(rect.XMax()), y1 = Mathf::Clamp01(rect.YMax());
  return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

float Camera::Aspect() const {
  if (_aspect > 0) return _aspect;
  Rect r = PixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  const Transform* t = GetTransform();
  Matrix4x4 cameraToWorld = glm::translate(Matrix4x4(1), t->Position()) * glm::mat4_cast(t->Rotation());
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
  return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  // The point on the near plane, then pushed to the asked distance in front of the camera.
  Vector4 nearView = glm::inverse(ProjectionMatrix()) * Vector4(v.x * 2 - 1, v.y * 2 - 1, -1, 1);
  Vector3 view = Vector3(nearView) / nearView.w;
  if (orthographic) view.z = -v.z;
  else view *= v.z / nearClipPlane;
  return Vector3(glm::inverse(WorldToCameraMatrix()) * Vector4(view, 1));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 v) const {
  Vector3 origin = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
  if (orthographic) return Ray(origin, GetTransform()->Forward());
  return Ray(origin, origin - GetTransform()->Position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace Engine
