#pragma once
// ServiceContainer: the framework's persistent host object "ServiceContainer", which
// survives scene loads and carries the framework's service components. Made on first use,
// and made again when something destroyed it.
#include "engine/core/GameObject.h"
#include "engine/scene/GameObjectTemplate.h"

namespace ORBEX {

class ServiceContainer {
 public:
  static Engine::GameObject* GameObject();
  static void CheckContainer();
  template <typename T>
  static T* AddComponent() {
    return GameObject()->AddComponent<T>();
  }
  // A copy of the template as a child of the container (its local pose kept).
  static Engine::GameObject* Instantiate(const Engine::GameObjectTemplate& prefab);
  static bool IsContainer(const Engine::Object* object);
};

}  // namespace ORBEX
