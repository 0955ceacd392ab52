#pragma once
// ExecuteEvents: sends one event to the handlers of an object.
//   Execute<H>(object, call)          every active and enabled H on the object
//   ExecuteHierarchy<H>(object, call) the nearest object at or above with an H; returns it
//   GetEventHandler<H>(object)        that object without sending
// A handler that throws is logged and the others still run. The target may be destroyed by
// a handler; callers re-check their Refs after sending.
#include <exception>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/EventHandlers.h"

namespace Engine::UI::ExecuteEvents {

template <typename H>
bool CanHandle(const GameObject* object) {
  if (!object || !object->ActiveInHierarchy()) return false;
  for (H* handler : object->GetComponents<H>())
    if (auto* c = dynamic_cast<Component*>(handler); c && c->IsActiveAndEnabled()) return true;
  return false;
}

template <typename H, typename F>
bool Execute(GameObject* object, F&& call) {
  if (!object || !object->ActiveInHierarchy()) return false;
  Ref<GameObject> target(object);
  std::vector<std::pair<Ref<Component>, H*>> handlers;
  for (H* handler : object->GetComponents<H>())
    if (auto* component = dynamic_cast<Component*>(handler)) handlers.emplace_back(component, handler);
  bool handled = false;
  for (auto& [component, handler] : handlers) {
    if (!target || !component || !component->IsActiveAndEnabled()) continue;
    try {
      call(*handler);
    } catch (const std::exception& e) {
      Log::Exception(e);
    } catch (...) {
      Log::Error("UI event handler on '" + target->Name() + "' threw a non-standard exception");
    }
    handled = true;
  }
  return handled;
}

template <typename H>
GameObject* GetEventHandler(GameObject* object) {
  for (Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent())
    if (CanHandle<H>(t->GetGameObject())) return t->GetGameObject();
  return nullptr;
}

template <typename H, typename F>
GameObject* ExecuteHierarchy(GameObject* object, F&& call) {
  GameObject* target = GetEventHandler<H>(object);
  if (target) Execute<H>(target, call);
  return target;
}

}  // namespace Engine::UI::ExecuteEvents
