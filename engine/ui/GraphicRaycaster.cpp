/*
 * Turns a screen point into a list of hit graphics for one canvas. Raycast starts a depth-first
 * walk in which Visit numbers the graphics, tests each one and appends a result per hit. The probe
 * and the depth counter are shared by the whole walk, so the camera is looked up at most once and
 * depths follow hierarchy order.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

void GraphicRaycaster::Awake() { RectTransform::Ensure(GetGameObject()); }

IUICamera* GraphicRaycaster::EventCamera() const {
  auto* canvas = GetGameObject()->GetComponent<Canvas>();
  return canvas ? canvas->EventCamera() : nullptr;
}

IUICamera* GraphicRaycaster::Probe::Camera(const GraphicRaycaster& raycaster) {
  // A separate flag is needed because null is a valid answer, which would otherwise be looked up
  // again for every graphic.
  if (!cameraFound) camera = raycaster.EventCamera();
  cameraFound = true;
  return camera;
}

void GraphicRaycaster::Visit(Transform* t, Probe& probe, int& depth, std::vector<RaycastResult>& results) {
  GameObject* go = t->GetGameObject();
  if (!go->ActiveInHierarchy()) return;
  // The starting object is exempt, or the raycaster would find itself here and skip its whole
  // tree.
  if (t != GetTransform()) {
    auto* nested = go->GetComponent<GraphicRaycaster>();
    if (nested && nested->Enabled() && go->GetComponent<Canvas>()) return;  // it answers for its own tree
  }
  for (Graphic* graphic : go->GetComponents<Graphic>()) {
    if (!graphic->IsActiveAndEnabled()) continue;
    // Counted before the hit test, so a graphic's depth does not depend on where the pointer is.
    const int graphicDepth = depth++;
    IUICamera* camera = probe.Camera(*this);
    const Vector2 screenPoint = probe.screenPoint;
    if (!graphic->IsHitBy(screenPoint, camera)) continue;
    if (camera && _ignoreReversedGraphics) {
      const Vector3 view = camera->ViewRotation() * Vector3{0, 0, 1};
      const Vector3 facing = graphic->GetTransform()->Rotation() * Vector3{0, 0, 1};
      // Compares forward directions: a graphic turned 180 degrees about Y from the camera gives -1
      // and is dropped, as is one seen exactly edge-on (0).
      if (glm::dot(view, facing) <= 0) continue;
    }
    Canvas* canvas = graphic->GetCanvas();
    RaycastResult hit;
    hit.gameObject = go;
    hit.module = this;
    hit.depth = graphicDepth;
    hit.sortingOrder = canvas->SortingOrder();
    // A canvas that does not override sorting takes its render order from its root canvas.
    Canvas* ordering = canvas->OverrideSorting() ? canvas : canvas->RootCanvas();
    hit.renderOrder = ordering->RenderOrder();
    hit.overlay = canvas->IsOverlay();
    hit.cameraDepth = camera ? camera->ViewDepth() : 0;
    hit.screenPosition = screenPoint;
    Vector3 world{screenPoint.x, screenPoint.y, 0};
    // If no point on the plane is found, the hit is still reported, with the result's default
    // world position and distance.
    if (RectTransformUtility::ScreenPointToWorldPointInRectangle(graphic->GetRectTransform(), screenPoint, camera,
                                                                 world)) {
      hit.worldPosition = world;
      if (camera) {
        Vector3 origin, direction;
        camera->ScreenPointToRay(screenPoint, origin, direction);
        hit.distance = glm::length(world - origin);
      }
    }
    results.push_back(hit);
  }
  // Children come after their parent's graphics and so get higher depths.
  for (Transform* child : t->Children()) Visit(child, probe, depth, results);
}

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) {
  auto* canvas = GetGameObject()->GetComponent<Canvas>();
  if (!canvas || !canvas->IsActiveAndEnabled()) return;
  int depth = 0;
  Probe probe{screenPoint};
  Visit(GetTransform(), probe, depth, results);
}

}  // namespace Engine::UI
