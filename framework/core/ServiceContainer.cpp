#include "framework/core/ServiceContainer.h"

#include "engine/core/Runtime.h"

namespace ORBEX {
namespace {

Engine::Ref<Engine::GameObject>& Container() {
  static Engine::Ref<Engine::GameObject> container;  // reads empty once its runtime is gone
  return container;
}

}  // namespace

void ServiceContainer::CheckContainer() {
  if (Container()) return;
  Engine::GameObject* go = Engine::GameObject::Create("ServiceContainer");
  Engine::Object::DontDestroyOnLoad(go);
  Container() = go;
}

Engine::GameObject* ServiceContainer::GameObject() {
  CheckContainer();
  return Container().Get();
}

Engine::GameObject* ServiceContainer::Instantiate(const Engine::GameObjectTemplate& prefab) {
  return Engine::Instantiate(prefab, GameObject()->GetTransform(), false);
}

bool ServiceContainer::IsContainer(const Engine::Object* object) {
  return object && Container() && Container().Get() == object;
}

}  // namespace ORBEX
