/*
 * Creates and hands out the persistent service object and its canvas on demand. Two static
 * references hold them; the accessors run a check first and recreate whatever has become empty, so
 * callers should ask again rather than keep a pointer. The canvas depends on the container, and
 * both Instantiate functions go through the accessors, so no setup call is needed.
 */
#include "framework/core/ServiceContainer.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/LoadContext.h"
#include "framework/core/CanvasConstructor.h"

namespace ORBEX {
namespace {

Engine::Ref<Engine::GameObject>& Container() {
  static Engine::Ref<Engine::GameObject> container;  // reads empty once its runtime is gone
  return container;
}

Engine::Ref<Engine::UI::RectTransform>& Canvas() {
  static Engine::Ref<Engine::UI::RectTransform> canvas;
  return canvas;
}

// The anchored position the template's root rect transform declares, if any.
bool TemplateAnchoredPosition(const Engine::GameObjectTemplate& prefab, Engine::Vector2& position) {
  const auto& objects = prefab.Document()["objects"];
  // Only the first object, the template's root, is examined; positions declared on its children
  // are ignored.
  if (!objects.is_array() || objects.empty() || !objects[0].is_object()) return false;
  const auto& components = objects[0].value("components", Engine::Json::array());
  if (!components.is_array()) return false;
  for (const auto& c : components) {
    // A RectTransform without an anchoredPosition is passed over, and the first one that declares
    // it wins.
    if (!c.is_object() || c.value("type", "") != "RectTransform" || !c.contains("anchoredPosition")) continue;
    Engine::LoadContext context("template " + prefab.Path());
    Engine::ReadField(c["anchoredPosition"], position, context);
    return true;
  }
  return false;
}

}  // namespace

void ServiceContainer::CheckContainer() {
  if (Container()) return;
  Engine::GameObject* go = Engine::GameObject::Create("ServiceContainer");
  // Without this, loading another scene would take the container and its service components away.
  Engine::Object::DontDestroyOnLoad(go);
  Container() = go;
}

void ServiceContainer::CheckCanvas() {
  // The container must exist before the canvas is attached to it below, where its reference is
  // used without a check.
  CheckContainer();
  if (Canvas()) return;
  Engine::UI::RectTransform* rt = CanvasConstructor::CreateCanvas("ServiceCanvas",
                                                                  Engine::UI::RenderMode::ScreenSpaceOverlay,
                                                                  kCanvasSortingOrder);
  rt->GetTransform()->SetParent(Container()->GetTransform(), false);
  Canvas() = rt;
}

Engine::GameObject* ServiceContainer::GameObject() {
  CheckContainer();
  return Container().Get();
}

Engine::UI::RectTransform* ServiceContainer::canvas() {
  CheckCanvas();
  return Canvas().Get();
}

Engine::GameObject* ServiceContainer::Instantiate(const Engine::GameObjectTemplate& prefab) {
  return Engine::Instantiate(prefab, GameObject()->GetTransform(), false);
}

Engine::GameObject* ServiceContainer::InstantiateUI(const Engine::GameObjectTemplate& prefab, bool add_beginning) {
  Engine::UI::RectTransform* parent = canvas();
  Engine::GameObject* copy = Engine::Instantiate(prefab, parent->GetTransform(), false);
  if (!copy) return nullptr;
  Engine::Vector2 anchored{0, 0};
  // The position is set only when the template declares one, so the zero default never overwrites
  // the copy's own placement. A template with [30, 40] puts its copy at (30, 40) on the canvas.
  if (auto* rt = Engine::UI::RectTransform::Of(copy); rt && TemplateAnchoredPosition(prefab, anchored))
    rt->SetAnchoredPosition(anchored);
  // Siblings are drawn in order, so the first child ends up beneath the rest.
  if (add_beginning) copy->GetTransform()->SetAsFirstSibling();
  return copy;
}

// Reads the stored reference instead of calling GameObject(), so asking does not create a
// container. Null, or a container not yet made, gives false.
bool ServiceContainer::IsContainer(const Engine::Object* object) {
  return object && Container() && Container().Get() == object;
}

}  // namespace ORBEX
