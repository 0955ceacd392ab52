/*
 * Registers the component and its injection method during static initialization, and starts the
 * state machine from Initialize. Construct must run before Initialize, which calls into the state
 * machine stored there.
 */
#include "game/shell/GameBootstrapper.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/BootstrapState.h"
#include "game/shell/IGameStateMachine.h"

namespace Game::Scripts::Infrastructure {

const bool GameBootstrapper::registered = [] {
  // Both registrations share one initializer, so the type is not registered without its injection
  // method.
  Engine::InjectionRegistry::Register(&GameBootstrapper::Construct);
  return Engine::TypeBuilder<GameBootstrapper>("GameBootstrapper").Base<Engine::Behaviour>().Done();
}();

void GameBootstrapper::Construct(std::shared_ptr<States::IGameStateMachine> stateMachine) {
  _stateMachine = std::move(stateMachine);
}

void GameBootstrapper::Initialize() {
  Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::NeverSleep);
  _stateMachine->Enter<States::BootstrapState>();
  Engine::Object::DontDestroyOnLoad(GetGameObject());
}

}  // namespace Game::Scripts::Infrastructure
