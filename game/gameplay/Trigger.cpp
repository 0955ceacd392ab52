/*
 * Routes a handler's enter, exit and stay events to listeners registered by component type. Each
 * event has its own table, whose entries pair a type with a function that looks for that component
 * on an object and with the actions to run. The trigger is subscribed to its handler while it is
 * active and enabled, and every event passes through Dispatch.
 */
#include "game/gameplay/Trigger.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Components::Triggers {

const bool Trigger::registered =
    Engine::TypeBuilder<Trigger>("Trigger").Base<Engine::Behaviour>().Field("_handler", &Trigger::_handler).Done();

// The first action for a type appends its entry, so types are served in the order they were first
// added; for later actions of that type the find argument is ignored.
void Trigger::Add(Table& table, std::type_index type, Engine::Component* (*find)(Engine::GameObject*),
                  TriggerDelegate action) {
  auto entry = std::find_if(table.begin(), table.end(), [&](const Entry& e) { return e.type == type; });
  if (entry == table.end()) entry = table.insert(table.end(), Entry{type, find, {}});
  entry->actions.Add(std::move(action));
}

void Trigger::Remove(Table& table, std::type_index type, const TriggerDelegate& action) {
  auto entry = std::find_if(table.begin(), table.end(), [&](const Entry& e) { return e.type == type; });
  if (entry == table.end()) return;
  entry->actions.RemoveLast(action);
  // Dropping an emptied entry keeps Types to types that still have listeners; adding the type
  // again puts it last.
  if (entry->actions.Empty()) table.erase(entry);
}

std::vector<std::type_index> Trigger::Types(const Table& table) {
  std::vector<std::type_index> types;
  for (const auto& entry : table) types.push_back(entry.type);
  return types;
}

// The old handler must be left before _handler is overwritten, or it would go on calling this
// trigger. While inactive only the pointer changes, and OnEnable subscribes to it later.
void Trigger::SetHandler(TriggerEventsHandler* handler) {
  if (IsActiveAndEnabled()) Unsubscribe(_handler.Get());
  _handler = handler;
  if (IsActiveAndEnabled()) Subscribe(handler);
}

void Trigger::Start() {
  if (!_handler)
    Engine::Log::Warning("Trigger on '" + GetGameObject()->Name() + "' has no events handler: nothing will enter it");
}

void Trigger::OnEnable() { Subscribe(_handler.Get()); }

void Trigger::OnDisable() { Unsubscribe(_handler.Get()); }

void Trigger::Subscribe(TriggerEventsHandler* handler) {
  if (!handler) return;
  handler->OnEnterTrigger().Add({this, &Trigger::OnEnter});
  handler->OnExitTrigger().Add({this, &Trigger::OnExit});
  handler->OnStayInTrigger().Add({this, &Trigger::OnStay});
}

void Trigger::Unsubscribe(TriggerEventsHandler* handler) {
  if (!handler) return;
  handler->OnEnterTrigger().Remove({this, &Trigger::OnEnter});
  handler->OnExitTrigger().Remove({this, &Trigger::OnExit});
  handler->OnStayInTrigger().Remove({this, &Trigger::OnStay});
}

void Trigger::OnEnter(TriggerEventsHandler*, Engine::GameObject* object) { Dispatch(_onEnter, object, "enter"); }
void Trigger::OnExit(TriggerEventsHandler*, Engine::GameObject* object) { Dispatch(_onExit, object, "exit"); }
void Trigger::OnStay(TriggerEventsHandler*, Engine::GameObject* object) { Dispatch(_onStay, object, "stay"); }

void Trigger::Dispatch(const Table& table, Engine::GameObject* object, const char* what) {
  if (!object) return;
  struct Call {
    TriggerDelegate action;
    Engine::Component* component;
  };
  // Calls are copied out before any runs, so a listener may add or remove listeners without
  // upsetting the loop over the table; one removed midway still gets this event.
  std::vector<Call> calls;
  for (const auto& entry : table)
    if (Engine::Component* component = entry.find(object))
      for (const auto& action : entry.actions.Actions()) calls.push_back({action, component});
  for (const auto& call : calls) {
    // Caught per call, so a listener that throws does not keep the rest from running.
    try {
      call.action(*this, call.component);
    } catch (const std::exception& e) {
      Engine::Log::Error("Trigger on '" + GetGameObject()->Name() + "': a listener on " + what + " of '" +
                         object->Name() + "' failed: " + e.what());
    } catch (...) {
      Engine::Log::Error("Trigger on '" + GetGameObject()->Name() + "': a listener on " + what + " of '" +
                         object->Name() + "' failed");
    }
  }
}

}  // namespace Game::Scripts::Components::Triggers
