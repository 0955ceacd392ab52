/*
 * Creates a persistent context object from a template at startup and gives global access to it. A
 * startup hook calls Initialize, which instantiates the template; the component's Awake then
 * publishes itself as the instance and initializes the progress service. Before that, and after
 * its destruction or a runtime reset, Instance gives null.
 */
#include "game/shell/GameContext.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/StartupHooks.h"

namespace Game::Scripts::Infrastructure {
namespace {

// A function-local static is built on first use, so it is ready whatever order the static
// initializers run in.
Engine::Ref<GameContext>& InstanceRef() {
  static Engine::Ref<GameContext> instance;
  return instance;
}

// The static reference outlives a runtime, so a reset clears it and the next run does not start
// with the old context.
const bool resetWithRuntime = [] {
  Engine::Runtime::AddResetHook([] { InstanceRef().Reset(); });
  return true;
}();

const bool startupHook = ORBEX::StartupHooks::Register(ORBEX::StartupPhase::BeforeSceneLoad, "GameContext.Initialize",
                                                       &GameContext::Initialize);

}  // namespace

const bool GameContext::registered = Engine::TypeBuilder<GameContext>("GameContext")
                                         .Base<Engine::Behaviour>()
                                         .Field("PlayerProgressService", &GameContext::PlayerProgressService)
                                         .Done();

GameContext* GameContext::Instance() { return InstanceRef().Get(); }

void GameContext::Initialize() {
  auto prefab = Engine::Resources::Load<Engine::GameObjectTemplate>(PrefabPath);
  if (!prefab) {
    Engine::Log::Error(std::string("GameContext: the template '") + PrefabPath +
                       "' is missing, so the older progress store is not kept this run");
    return;
  }
  Engine::GameObject* context = Engine::Instantiate(*prefab);
  Engine::Object::DontDestroyOnLoad(context);
}

std::shared_ptr<PlayerProgress> GameContext::PlayerProgress() const {
  return PlayerProgressService ? PlayerProgressService->Progress() : nullptr;
}

void GameContext::Awake() {
  InstanceRef() = Engine::Ref<GameContext>(this);
  if (PlayerProgressService) PlayerProgressService->Initialize();
  else Engine::Log::Error("GameContext: no PlayerProgressService is set on the context's template");
}

void GameContext::OnDestroy() {
  // A later context's Awake takes the reference over, so destroying the older one must leave it
  // alone.
  if (InstanceRef().Get() == this) InstanceRef().Reset();
}

}  // namespace Game::Scripts::Infrastructure
