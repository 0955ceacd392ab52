/*
 * Forwards engine callbacks to events from one component that is created on demand. A Ref in a
 * runtime system holds it, so each runtime has its own relay and a destroyed one can be replaced.
 */
#include "audio/game/MonobehSignals.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Sounds {
namespace {

struct RelayState final : Engine::RuntimeSystem {
  Engine::Ref<MonobehSignals> instance;
};
RelayState& State() { return Engine::Runtime::Current().GetSystem<RelayState>(); }

}  // namespace

const bool MonobehSignals::registered =
    Engine::TypeBuilder<MonobehSignals>("MonobehSignals").Base<Engine::Behaviour>().Done();

MonobehSignals& MonobehSignals::Instance() {
  auto& state = State();
  if (!state.instance) {
    auto* object = Engine::GameObject::Create("");
    // Without this a scene load would destroy the relay and drop its subscribers with it.
    Engine::Object::DontDestroyOnLoad(object);
    state.instance = object->AddComponent<MonobehSignals>();
  }
  return *state.instance.Get();
}

void MonobehSignals::Awake() {
  if (_onAwake.Count() > 0) _onAwake.Invoke();
}
void MonobehSignals::Start() {
  if (_onStart.Count() > 0) _onStart.Invoke();
}
void MonobehSignals::Update() {
  if (_onUpdate.Count() > 0) _onUpdate.Invoke();
}
void MonobehSignals::OnDestroy() {
  auto& state = State();
  // Another instance, which the registered type allows, must leave the stored one in place.
  if (state.instance.Get() == this) state.instance.Reset();
}

}  // namespace Game::Scripts::Sounds
