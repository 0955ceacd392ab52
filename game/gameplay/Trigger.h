#pragma once
// Trigger: calls listeners by the kind of object that enters, stays in or leaves a trigger
// volume. Listeners register for a component type; for an object that carries that type, its
// first component of the type goes to the listener. The calls of one event are gathered
// before any runs, so a listener may add or remove listeners (for the next event). The
// physics events come from the handler set on it, heard only while the trigger is enabled.
#include <concepts>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/gameplay/TriggerDelegate.h"
#include "game/gameplay/TriggerEventsHandler.h"

namespace Game::Scripts::Components::Triggers {

class Trigger : public Engine::Behaviour {
 public:
  template <std::derived_from<Engine::Component> T>
  void AddListenerToEnter(TriggerDelegate action) {
    Add<T>(_onEnter, std::move(action));
  }
  template <std::derived_from<Engine::Component> T>
  void AddListenerToExit(TriggerDelegate action) {
    Add<T>(_onExit, std::move(action));
  }
  template <std::derived_from<Engine::Component> T>
  void AddListenerToStay(TriggerDelegate action) {
    Add<T>(_onStay, std::move(action));
  }
  template <std::derived_from<Engine::Component> T>
  void RemoveListenerFromEnter(const TriggerDelegate& action) {
    Remove(_onEnter, typeid(T), action);
  }
  template <std::derived_from<Engine::Component> T>
  void RemoveListenerFromExit(const TriggerDelegate& action) {
    Remove(_onExit, typeid(T), action);
  }
  template <std::derived_from<Engine::Component> T>
  void RemoveListenerFromStay(const TriggerDelegate& action) {
    Remove(_onStay, typeid(T), action);
  }
  // The component types listened for on entering, in the order they were first added.
  std::vector<std::type_index> EnterTypes() const { return Types(_onEnter); }

  // Whether the object carries a T, and its first one.
  template <std::derived_from<Engine::Component> T>
  static bool Check(Engine::GameObject* object, T*& component) {
    component = object ? object->GetComponent<T>() : nullptr;
    return component != nullptr;
  }

  // Moves the subscriptions of an enabled trigger to the new handler.
  void SetHandler(TriggerEventsHandler* handler);

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Entry {
    std::type_index type;
    Engine::Component* (*find)(Engine::GameObject*);
    TriggerActions actions;
  };
  using Table = std::vector<Entry>;

  template <typename T>
  void Add(Table& table, TriggerDelegate action) {
    Add(
        table, typeid(T), [](Engine::GameObject* object) -> Engine::Component* { return object->GetComponent<T>(); },
        std::move(action));
  }
  void Add(Table& table, std::type_index type, Engine::Component* (*find)(Engine::GameObject*), TriggerDelegate action);
  void Remove(Table& table, std::type_index type, const TriggerDelegate& action);
  static std::vector<std::type_index> Types(const Table& table);
  void Subscribe(TriggerEventsHandler* handler);
  void Unsubscribe(TriggerEventsHandler* handler);
  void Dispatch(const Table& table, Engine::GameObject* object, const char* what);
  void OnEnter(TriggerEventsHandler* handler, Engine::GameObject* object);
  void OnExit(TriggerEventsHandler* handler, Engine::GameObject* object);
  void OnStay(TriggerEventsHandler* handler, Engine::GameObject* object);

  Engine::Ref<TriggerEventsHandler> _handler;
  Table _onEnter, _onExit, _onStay;

  static const bool registered;
};

}  // namespace Game::Scripts::Components::Triggers
