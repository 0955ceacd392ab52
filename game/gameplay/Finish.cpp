/*
 * Ends the run on the first accepted trigger entry: listeners of the class-wide event hear of it
 * first, then the completion is reported, and the window opens last.
 */
#include "game/gameplay/Finish.h"

#include "engine/core/ClassEvent.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/LevelContext.h"
#include "game/gameplay/LocalCharacter.h"
#include "game/shell/Analytics/CustomAnalyticsService.h"
#include "game/shell/Windows/FinishLevelWindow.h"
#include "game/shell/Windows/WindowsSystem.h"

namespace Game::Scripts::CheckpointSystem {

const bool Finish::registered = Engine::TypeBuilder<Finish>("Finish").Base<Engine::Behaviour>().Done();

Engine::Event<>& Finish::OnCharacterFinish() { return Engine::ClassEvent<Finish, struct CharacterFinishTag>(); }

void Finish::OnTriggerEnter(Engine::Collider* other) {
  // Another player's copy crossing the line ends nothing of this device's run.
  if (_finished || !other || !Level::LocalCharacter::Of(other->GetGameObject())) return;
  // Set before the event goes out, so that another entry arriving while listeners run is already
  // turned away.
  _finished = true;
  OnCharacterFinish().Invoke();
  CustomAnalytics::CustomAnalyticsService::SendCompleteMap();
  auto* context = Level::LevelContext::Instance();
  // Without a level context or a windows system no window opens, but the event and the report have
  // already gone out.
  if (auto* windows = context ? context->WindowsSystem() : nullptr)
    windows->OpenWindow<Windows::Implementations::FinishLevelWindow>();
}

}  // namespace Game::Scripts::CheckpointSystem
