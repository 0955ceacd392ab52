#pragma once
// FindComponentExtensions: how scene objects find their collaborators at start-up: the
// components of a type in the loaded scenes or under one object, child lists, and checks
// that a component reference points at the object's own component. Nothing here throws on
// a missing component: the searches log (rich-text lines for the console) and return what
// they found; the component checks leave an empty reference behind.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace Extensions {

class FindComponentExtensions {
 public:
  static std::vector<Engine::Transform*> GetChildren(const Engine::Transform& parent);
  static int ChildOneLevelCount(const Engine::Transform& parent);
  static bool HasChild(const Engine::Transform& parent, const Engine::Transform* child);
  // Every descendant, depth first (each child followed by its own descendants).
  static std::vector<Engine::Transform*> GetAllChildren(const Engine::Transform& parent);

  template <typename T>
  static std::vector<T*> FindAllComponentsInChildren(Engine::Transform& transform, bool findInMain = true,
                                                     bool multiple = true) {
    std::vector<T*> found;
    FindAllComponentsInChildren<T>(transform, found, findInMain, multiple);
    return found;
  }

  // Replaces findComponents with the first T of each gathered object: every descendant
  // (multiple) or the direct children, then transform itself last (findInMain).
  template <typename T>
  static void FindAllComponentsInChildren(Engine::Transform& transform, std::vector<T*>& findComponents,
                                          bool findInMain = true, bool multiple = true) {
    std::vector<Engine::Transform*> gathered = multiple ? GetAllChildren(transform) : GetChildren(transform);
    if (gathered.empty()) Engine::Log::Info(NoNestedObjectsMessage());
    findComponents = {};
    if (findInMain) gathered.push_back(&transform);
    for (Engine::Transform* t : gathered)
      if (T* component = t->GetGameObject()->GetComponent<T>()) findComponents.push_back(component);
    if (findComponents.empty()) Engine::Log::Info(NoElementsOfTypeMessage(TypeName<T>()));
  }

  // Every T on every live scene object, inactive ones included, in the engine's order.
  template <typename T>
  static std::vector<T*> FindComponents() {
    std::vector<T*> found = Engine::Runtime::Current().FindObjectsOfType<T>(true);
    if (found.empty()) Engine::Log::Warning(NoComponentsInSceneMessage(TypeName<T>()));
    return found;
  }

  // takeComponent = the first T on transform's object, or empty with a warning.
  template <typename T>
  static void TakeThisComponent(const Engine::Transform& transform, Engine::Ref<T>& takeComponent) {
    Engine::GameObject* owner = transform.GetGameObject();
    T* component = owner->GetComponent<T>();
    takeComponent = Engine::Ref<T>(component);
    if (!component) Engine::Log::Warning(MissingComponentMessage(owner->Name(), TypeName<T>()));
  }

  // Makes component refer to a T on thisTransform's own object: a missing or foreign
  // reference is replaced by the own T, which is added when there is none and createIfNull.
  template <typename T>
  static void ValidateComponent(const Engine::Component& thisTransform, Engine::Ref<T>& component,
                                bool createIfNull = true) {
    const Engine::Transform* own = thisTransform.GetTransform();
    if (!component || ComponentTransformId(component.Get()) != own->GetInstanceID()) TakeThisComponent(*own, component);
    if (component || !createIfNull) return;
    Engine::GameObject* owner = thisTransform.GetGameObject();
    if constexpr (std::is_base_of_v<Engine::Component, T> && std::is_default_constructible_v<T> &&
                  !std::is_abstract_v<T>) {
      owner->AddComponent<T>();
      ValidateComponent(thisTransform, component, true);
      Engine::Log::Info(CreatedComponentMessage(owner->Name(), TypeName<T>()));
    } else {
      Engine::Log::Error("ValidateComponent: " + TypeName<T>() + " cannot be added to '" + owner->Name() + "'");
    }
  }

  // Logs one error when any entry does not exist (null or destroyed).
  static void ValidateForNull(const Engine::Component* coponent,
                              const std::vector<Engine::Ref<Engine::Object>>& objects);

 private:
  template <typename T>
  static std::string TypeName() {
    return Engine::ShortTypeName(typeid(T));
  }
  template <typename T>
  static int ComponentTransformId(T* component) {
    auto* asComponent = dynamic_cast<const Engine::Component*>(component);
    return asComponent ? asComponent->GetTransform()->GetInstanceID() : 0;
  }
  static std::string NoNestedObjectsMessage();
  static std::string NoElementsOfTypeMessage(const std::string& typeName);
  static std::string NoComponentsInSceneMessage(const std::string& typeName);
  static std::string MissingComponentMessage(const std::string& objectName, const std::string& typeName);
  static std::string CreatedComponentMessage(const std::string& objectName, const std::string& typeName);
};

}  // namespace Extensions
