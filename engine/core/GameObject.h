#pragma once
// GameObject: a named object in a scene with a transform, a layer, a tag and components.
// Created with GameObject::Create (in the active scene) and owned by the runtime until it is
// destroyed. Components are found by type or by any interface they implement, in the order
// they were added; "in children" searches the object first, then its descendants depth
// first; "in parent" the object first, then its ancestors.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;

class GameObject final : public Object {
 public:
  static GameObject* Create(std::string name = "GameObject");
  static GameObject* Create(std::string name, Scene* scene);
  // The first active object with this name, or the object at a path of names ("/Canvas/Panel"
  // from a root, "Canvas/Panel" from any root). Inactive objects are never found.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  Transform* GetTransform() const { return _transform; }
  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);
  int Layer() const { return _layer; }
  void SetLayer(int layer);
  // Counts layer changes of all game objects, so that a system keeping layers can skip
  // looking at each of its objects while it has not moved.
  static unsigned LayerChanges();
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  Scene* GetScene() const { return _scene; }

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    auto component = MakeComponent<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  // Adds an already made component (the component registry creates by type name).
  Component* AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
  }

  template <typename T>
  T* GetComponent() const {
    if constexpr (std::is_same_v<std::remove_const_t<T>, Transform>) {
      return _transform && !_transform->IsDestroyRequested() ? _transform : nullptr;
    } else {
      const int slot = ComponentType::SlotOf<T>();
      for (const auto& c : _components)
        if (T* t = c->_type->template Cast<T>(c.get(), slot); t && !c->IsDestroyRequested()) return t;
      return nullptr;
    }
  }
  template <typename T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    AppendComponents(out);
    return out;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : _transform->Children())
      if (T* t = child->GetGameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const Transform* t = _transform; t; t = t->Parent()) {
      GameObject* go = t->GetGameObject();
      if (!includeInactive && !go->_activeInHierarchy) continue;
      if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const Transform* t = _transform; t; t = t->Parent()) {
      GameObject* go = t->GetGameObject();
      if (includeInactive || go->_activeInHierarchy) go->AppendComponents(out);
    }
    return out;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  // Changes whenever a component is added or removed, for caches of what the object holds.
  unsigned ComponentsVersion() const { return _componentsVersion; }

 protected:
  void DestroyNow() override;

 private:
  friend class Object;
  friend class Runtime;
  friend class Transform;
  friend class Component;
  GameObject(std::string name, Scene* scene);
  void Attach(std::unique_ptr<Component> component);
  void DestroyComponentNow(Component* component);
  void UpdateActiveInHierarchy(bool parentActive);
  void MoveToScene(Scene* scene);

  template <typename T>
  void AppendComponents(std::vector<T*>& out) const {
    const int slot = ComponentType::SlotOf<T>();
    for (const auto& c : _components)
      if (T* t = c->_type->template Cast<T>(c.get(), slot); t && !c->IsDestroyRequested()) out.push_back(t);
  }
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    AppendComponents(out);
    for (Transform* child : _transform->Children()) child->GetGameObject()->CollectInChildren(out, includeInactive);
  }

  std::vector<std::unique_ptr<Component>> _components;
  Transform* _transform = nullptr;
  Scene* _scene = nullptr;
  std::size_t _slot = 0;  // index in the runtime's object list
  unsigned _componentsVersion = 0;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
};

template <typename T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}
template <typename T>
bool Component::TryGetComponent(T*& out) const {
  return _gameObject->TryGetComponent(out);
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
  return _gameObject->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return _gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace Engine
