#include "game/gameplay/Finish.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/LocalCharacter.h"
#include "game/shell/Analytics/CustomAnalyticsService.h"

namespace Game::Scripts::CheckpointSystem {

const bool Finish::registered = Engine::TypeBuilder<Finish>("Finish").Base<Engine::Behaviour>().Done();

namespace {

struct Events {
  Engine::Event<> OnCharacterFinish;
};

Events& Current() {
  static Events events;
  static const bool resets = [] {
    Engine::Runtime::AddResetHook([] { events.OnCharacterFinish.Clear(); });
    return true;
  }();
  (void)resets;
  return events;
}

}  // namespace

Engine::Event<>& Finish::OnCharacterFinish() { return Current().OnCharacterFinish; }

void Finish::OnTriggerEnter(Engine::Collider* other) {
  // Another player's copy crossing the line ends nothing of this device's run.
  if (!other || !Level::LocalCharacter::Of(other->GetGameObject())) return;
  OnCharacterFinish().Invoke();
  CustomAnalytics::CustomAnalyticsService::SendCompleteMap();
}

}  // namespace Game::Scripts::CheckpointSystem
