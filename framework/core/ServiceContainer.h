#pragma once
// ServiceContainer: the framework's persistent host object "ServiceContainer", which
// survives scene loads and carries the framework's service components, and its overlay
// canvas "ServiceCanvas" (sorting order 32766, a child of the container) for service UI.
// Both are made on first use, and made again when something destroyed them.
#include "engine/core/GameObject.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/ui/RectTransform.h"

namespace ORBEX {

class ServiceContainer {
 public:
  static constexpr int kCanvasSortingOrder = 32766;

  static Engine::GameObject* GameObject();
  static Engine::UI::RectTransform* canvas();
  static void CheckContainer();
  static void CheckCanvas();
  template <typename T>
  static T* AddComponent() {
    return GameObject()->AddComponent<T>();
  }
  template <typename T>
  static T* AddComponentUI() {
    return canvas()->GetGameObject()->AddComponent<T>();
  }
  // A copy of the template as a child of the container (its local pose kept).
  static Engine::GameObject* Instantiate(const Engine::GameObjectTemplate& prefab);
  // A copy of the template on the canvas at the template's anchored position; with
  // `add_beginning` it becomes the first child, drawn below the others.
  static Engine::GameObject* InstantiateUI(const Engine::GameObjectTemplate& prefab, bool add_beginning = false);
  static bool IsContainer(const Engine::Object* object);
};

}  // namespace ORBEX
