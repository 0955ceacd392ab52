/*
 * Places root canvases on the screen and answers which canvas, camera and sorting order apply to
 * an object. The answers are found by walking up the parents on each call rather than cached, so
 * reparenting or disabling a canvas takes effect at once. Setters that change the layout mark it
 * dirty only when the value differs; the layout pass then calls UpdateRootRect, which uses the
 * scale factor, so that has to be set beforehand.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/LayoutDirty.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {

Canvas* FindCanvas(const GameObject* object) {
  for (const Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent()) {
    auto* canvas = t->GetGameObject()->GetComponent<Canvas>();
    if (canvas && canvas->Enabled()) return canvas;
  }
  return nullptr;
}

// Unlike FindCanvas it does not stop at the first match: each enabled canvas further up replaces
// the last one, so the topmost remains. A null object gives null.
Canvas* FindRootCanvas(const GameObject* object) {
  Canvas* root = nullptr;
  for (const Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent()) {
    auto* canvas = t->GetGameObject()->GetComponent<Canvas>();
    if (canvas && canvas->Enabled()) root = canvas;
  }
  return root;
}

void Canvas::Awake() { RectTransform::Ensure(GetGameObject()); }

void Canvas::OnEnable() {
  // The hierarchy may have changed while the canvas was disabled, so it always asks for a new
  // layout on return.
  _layoutDirty = true;
  UISystem::Get().RegisterCanvas(this);
}

void Canvas::OnDisable() {
  if (auto* system = Runtime::Current().FindSystem<UISystem>()) system->UnregisterCanvas(this);
}

void Canvas::SetSortingOrder(int order) {
  // The range is -32768 to 32767, that of a signed 16-bit integer. An order of 40000 is stored as
  // 32767, with a warning.
  const int clamped = std::clamp(order, -kMaxSortingOrder - 1, kMaxSortingOrder);
  if (clamped != order) Log::Warning("Canvas '" + Name() + "': sorting order " + std::to_string(order) + " clamped");
  _sortingOrder = clamped;
}

void Canvas::SetScaleFactor(float factor) {
  // Written as a negated comparison so that NaN is refused along with zero and negative factors.
  // UpdateRootRect divides by this value.
  if (!(factor > 0.0f)) {
    Log::Error("Canvas '" + Name() + "': scale factor must be positive");
    return;
  }
  // CanvasScaler sets the factor on every layout pass; without this test each pass would mark the
  // layout dirty again.
  if (factor == _scaleFactor) return;
  _scaleFactor = factor;
  MarkLayoutDirty(GetGameObject());
}

void Canvas::SetRenderMode(RenderMode mode) {
  if (mode == _renderMode) return;
  _renderMode = mode;
  MarkLayoutDirty(GetGameObject());
}

void Canvas::SetWorldCamera(IUICamera* camera) {
  if (camera == _worldCamera.Get()) return;
  _worldCamera = camera;
  MarkLayoutDirty(GetGameObject());
}

void Canvas::SetPlaneDistance(float distance) {
  if (distance == _planeDistance) return;
  _planeDistance = distance;
  MarkLayoutDirty(GetGameObject());
}

// Image sizes in canvas units depend on it.
void Canvas::SetReferencePixelsPerUnit(float value) {
  if (value == _referencePixelsPerUnit) return;
  _referencePixelsPerUnit = value;
  MarkLayoutDirty(GetGameObject());
}

Canvas* Canvas::ParentCanvas() const {
  // The search starts at the parent because FindCanvas also looks at the object it is given and
  // would return this canvas itself.
  Transform* parent = GetTransform()->Parent();
  return parent ? FindCanvas(parent->GetGameObject()) : nullptr;
}

bool Canvas::IsRootCanvas() const { return ParentCanvas() == nullptr; }

Canvas* Canvas::RootCanvas() {
  Canvas* canvas = this;
  while (Canvas* parent = canvas->ParentCanvas()) canvas = parent;
  return canvas;
}

int Canvas::SortingOrder() const {
  if (_overrideSorting) return _sortingOrder;
  Canvas* parent = ParentCanvas();
  // Recurses until a canvas overrides sorting or has no parent canvas. With a root at 5 and a
  // nested canvas at 9 that does not override, the nested one reports 5.
  return parent ? parent->SortingOrder() : _sortingOrder;
}

bool Canvas::IsOverlay() const {
  const Canvas* root = this;
  while (Canvas* parent = root->ParentCanvas()) root = parent;
  if (root->_renderMode == RenderMode::ScreenSpaceOverlay) return true;
  return root->_renderMode == RenderMode::ScreenSpaceCamera && !root->_worldCamera;
}

IUICamera* Canvas::EventCamera() const {
  const Canvas* root = this;
  while (Canvas* parent = root->ParentCanvas()) root = parent;
  // Comes before the camera lookup so that an overlay root with a camera assigned still returns
  // null. Past this point only a world-space root can lack a camera, and it falls back to the main
  // one.
  if (IsOverlay()) return nullptr;
  if (IUICamera* camera = root->_worldCamera.Get()) return camera;
  return UICameras::Main();
}

void Canvas::UpdateRootRect() {
  if (!IsRootCanvas() || _renderMode == RenderMode::WorldSpace) return;
  RectTransform* rt = RectTransform::Ensure(GetGameObject());
  const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  Transform* t = GetTransform();
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetPivot({0.5f, 0.5f});
  // The size is in canvas units: a 1920 x 1080 screen at factor 2 gives 960 x 540, and the scale
  // of 2 set below stretches that back over the full screen.
  rt->SetSizeDelta(screen / _scaleFactor);
  // A camera assigned in overlay mode is ignored here; camera mode without one takes the overlay
  // placement below.
  IUICamera* camera = _renderMode == RenderMode::ScreenSpaceCamera ? _worldCamera.Get() : nullptr;
  // Set only what differs: an unchanged canvas leaves its transform (and its observers) alone.
  auto place = [t](Quaternion rotation, bool worldRotation, Vector3 scale, Vector3 position) {
    if ((worldRotation ? t->Rotation() : t->LocalRotation()) != rotation) {
      if (worldRotation) t->SetRotation(rotation);
      else t->SetLocalRotation(rotation);
    }
    if (t->LocalScale() != scale) t->SetLocalScale(scale);
    if (t->Position() != position) t->SetPosition(position);
  };
  if (!camera) {
    // The pivot is the centre, so the position is the middle of the screen: (960, 540, 0) for 1920
    // x 1080.
    place(IdentityRotation(), false, {_scaleFactor, _scaleFactor, _scaleFactor}, {screen.x * 0.5f, screen.y * 0.5f, 0});
    return;
  }
  // World size of one screen pixel on the canvas plane, measured across the whole screen
  // for precision.
  const Vector3 left = camera->ScreenToWorldPoint({0, 0, _planeDistance});
  const Vector3 right = camera->ScreenToWorldPoint({screen.x, 0, _planeDistance});
  // If the plane is 16 world units wide across 1920 pixels and the factor is 2, the scale is 16 /
  // 1920 * 2 = 1/60, and 960 canvas units span 16 again. A screen of zero width skips the
  // division.
  const float pixel = screen.x > 0 ? glm::length(right - left) / screen.x * _scaleFactor : _scaleFactor;
  place(camera->ViewRotation(), true, {pixel, pixel, pixel},
        camera->ScreenToWorldPoint({screen.x * 0.5f, screen.y * 0.5f, _planeDistance}));
}

void Canvas::ForceUpdateCanvases() { UISystem::Get().Rebuild(); }

namespace {
// Registers the mode names during static initialisation; the constant exists only to run the call.
const bool renderModeNames = EnumNames<RenderMode>::Register({{RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
                                                              {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
                                                              {RenderMode::WorldSpace, "WorldSpace"}});
}

}  // namespace Engine::UI
