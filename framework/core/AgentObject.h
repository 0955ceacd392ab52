#pragma once
// AgentObject<T>: a component of which at most one instance of T lives at a time. Agents are
// made on demand (CheckAgent) on the service container or from a template (CheckUIAgent puts
// the copy on the service canvas); a second instance destroys itself (the component only)
// when it awakes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Resources.h"
#include "framework/core/ServiceContainer.h"

namespace ORBEX {

template <typename T>
class AgentObject : public Engine::Behaviour {
 public:
  static T* Instance() { return AgentRef().Get(); }

  static void CheckAgent() {
    if (!Instance()) ServiceContainer::AddComponent<T>();
  }
  // True when the agent exists, or once it was made from the template at `prefabPath`.
  static bool CheckAgent(const std::string& prefabPath) {
    return CheckAgentFrom(prefabPath,
                          [](const Engine::GameObjectTemplate& prefab) { ServiceContainer::Instantiate(prefab); });
  }
  // The same, with the copy made on the service canvas (first child with `addBeginning`).
  static bool CheckUIAgent(const std::string& prefabPath, bool addBeginning = false) {
    return CheckAgentFrom(prefabPath, [addBeginning](const Engine::GameObjectTemplate& prefab) {
      ServiceContainer::InstantiateUI(prefab, addBeginning);
    });
  }

  static void Destroy(Engine::Object* obj, float delay = 0.0f) {
    if (ServiceContainer::IsContainer(obj)) {
      Engine::Log::Error("It is impossible to destroy a service container!");
      return;
    }
    Engine::Object::Destroy(obj, delay);
  }

 protected:
  void Awake() override {
    if (Instance() && Instance() != static_cast<T*>(this)) {
      Engine::Object::Destroy(this);
      return;
    }
    AgentRef() = static_cast<T*>(this);
  }
  void OnDestroy() override {
    if (Instance() == static_cast<T*>(this)) AgentRef().Reset();
  }

 private:
  template <typename Make>
  static bool CheckAgentFrom(const std::string& prefabPath, Make&& make) {
    if (Instance()) return true;
    auto prefab = Engine::Resources::Load<Engine::GameObjectTemplate>(prefabPath);
    if (!prefab) {
      Engine::Log::Warning(Engine::DemangledTypeName(typeid(T)) + ": Prefab not found to path " + prefabPath);
      return false;
    }
    make(*prefab);
    return Instance() != nullptr;
  }
  static Engine::Ref<T>& AgentRef() {
    static Engine::Ref<T> agent;
    return agent;
  }
};

}  // namespace ORBEX
