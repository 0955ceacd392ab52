/*
 * Builds game objects and carries their state changes down the transform tree. Create hands
 * ownership to the current runtime, then Attach wires in each component and wakes it, queues it or
 * leaves it asleep. Activation and scene moves recurse through the transform's children. The
 * finders scan the runtime's object list and return matches in that list's order.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Engine {
namespace {
unsigned layerChanges = 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(_roots.size());
  for (Transform* t : _roots) out.push_back(t->GetGameObject());
  return out;
}

GameObject::GameObject(std::string name, Scene* scene) : Object(std::move(name)), _scene(scene) {}

GameObject* GameObject::Create(std::string name) { return Create(std::move(name), nullptr); }

GameObject* GameObject::Create(std::string name, Scene* scene) {
  Runtime& runtime = Runtime::Current();
  // A null scene, or one that is not loaded, falls back to the active scene.
  if (!scene || !scene->IsLoaded()) scene = runtime.ActiveScene();
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name), scene));
  GameObject* go = owned.get();
  // Ownership passes to the runtime here, before the transform is attached; go remains a plain
  // pointer to the same object.
  runtime.RegisterObject(go, std::move(owned));
  auto transform = std::make_unique<Transform>();
  go->_transform = transform.get();
  go->Attach(std::move(transform));
  scene->_roots.push_back(go->_transform);
  return go;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->_gameObject = this;
  // Resolved from the concrete object once, because the component lookups cast through _type.
  c->_type = ComponentType::Of(*c);
  ++_componentsVersion;
  _components.push_back(std::move(component));
  Runtime& runtime = Runtime::Current();
  runtime.RegisterComponent(c);
  // During construction even an active object's component is only flagged and queued. Outside it,
  // a component on an inactive object stays asleep until UpdateActiveInHierarchy switches the
  // object on.
  if (runtime._constructionDepth > 0) {
    c->_inConstruction = true;
    runtime._constructed.emplace_back(c);
  } else if (_activeInHierarchy) {
    runtime.RunAwakeAndEnable(c);
  }
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  Transform* parent = _transform->Parent();
  UpdateActiveInHierarchy(!parent || parent->GetGameObject()->ActiveInHierarchy());
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  bool now = parentActive && _activeSelf;
  // An unchanged effective state stops the walk here. For example, SetActive(true) under an
  // inactive parent records _activeSelf but wakes nothing.
  if (now == _activeInHierarchy) return;
  _activeInHierarchy = now;
  Runtime& runtime = Runtime::Current();
  // Components may add or remove components from their callbacks: walk by index over a
  // snapshot of handles.
  std::vector<Ref<Component>> snapshot;
  snapshot.reserve(_components.size());
  for (const auto& c : _components) snapshot.emplace_back(c.get());
  for (const Ref<Component>& ref : snapshot) {
    Component* c = ref.Get();
    if (!c || _activeInHierarchy != now) continue;  // a callback flipped it back
    if (now) {
      runtime.RunAwakeAndEnable(c);
    } else {
      c->RefreshActiveState();
      runtime.Routines().StopAllOf(c);
    }
  }
  // Passes the current field, not now. If a callback flipped the state, the nested call has
  // already updated the children, and they return early on an unchanged value.
  auto children = _transform->Children();
  for (Transform* child : children) child->GetGameObject()->UpdateActiveInHierarchy(_activeInHierarchy);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("A game object's layer must be in 0..31, not " + std::to_string(layer));
    return;
  }
  if (layer == _layer) return;
  _layer = layer;
  // Counts real changes only, as a rejected or equal layer returns earlier. Compare it for
  // inequality, since an unsigned counter wraps.
  ++layerChanges;
}

unsigned GameObject::LayerChanges() { return layerChanges; }

void GameObject::MoveToScene(Scene* scene) {
  if (!scene || scene == _scene) return;
  // Root lists hold parentless transforms, so a child changes only its _scene here and in the
  // recursion below.
  if (!_transform->Parent()) {
    if (_scene) std::erase(_scene->_roots, _transform);
    scene->_roots.push_back(_transform);
  }
  _scene = scene;
  for (Transform* child : _transform->Children()) child->GetGameObject()->MoveToScene(scene);
}

void GameObject::DestroyNow() { Runtime::Current().FreeGameObject(this); }

namespace {

// Compares names from the last one upwards. "/Canvas/Panel" checks the object against "Panel", its
// parent against "Canvas", and then requires that no ancestor is left. Without the leading slash,
// further ancestors are not looked at.
bool MatchesPath(const GameObject* go, std::string_view path) {
  bool fromRoot = !path.empty() && path.front() == '/';
  if (fromRoot) path.remove_prefix(1);
  const Transform* t = go->GetTransform();
  while (!path.empty()) {
    std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
    if (!t || t->Name() != name) return false;
    t = t->Parent();
  }
  return !fromRoot || t == nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
  for (GameObject* go : Runtime::Current().AllGameObjects(false))
    if (MatchesPath(go, nameOrPath)) return go;
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (GameObject* go : Runtime::Current().AllGameObjects(false))
    if (go->_tag == tag) return go;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* go : Runtime::Current().AllGameObjects(false))
    if (go->_tag == tag) out.push_back(go);
  return out;
}

}  // namespace Engine
