/*
 * Ties a trigger volume's enter event to the rate-me dialog and counts the prompts in the
 * preferences. Awake serves a volume set by the scene file and SetUp one set in code; both
 * subscribe through Listen, and only while MayPrompt holds. OnEnter asks MayPrompt again before it
 * opens the dialog, then switches the object off either way.
 */
#include "game/gameplay/OpenRateMeTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/rateme/RateMeModule.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/LocalCharacter.h"
#include "game/gameplay/Trigger.h"
#include "game/shell/RateAppService.h"

namespace Game::Scripts {

using Components::Triggers::Trigger;

const bool OpenRateMeTrigger::registered = Engine::TypeBuilder<OpenRateMeTrigger>("OpenRateMeTrigger")
                                               .Base<Engine::Behaviour>()
                                               .Field("trigger", &OpenRateMeTrigger::trigger)
                                               .Done();

bool OpenRateMeTrigger::MayPrompt() {
  // A missing count reads as 0, so stored values of 0 and 1 allow a prompt and 2 does not.
  return Engine::PlayerPrefs::GetInt(RateMeCountPrefs, 0) < kMaxPrompts && !RateAppService::IsReviewShown();
}

void OpenRateMeTrigger::Awake() {
  if (!MayPrompt()) {
    GetGameObject()->SetActive(false);
    return;
  }
  Listen();
}

void OpenRateMeTrigger::SetUp(Trigger* volume) {
  // Must come before the member changes, as the old volume can no longer be reached from here
  // afterwards.
  if (_listening && trigger) trigger->RemoveListenerFromEnter<Level::Character>({this, &OpenRateMeTrigger::OnEnter});
  _listening = false;
  trigger = volume;
  if (MayPrompt()) Listen();
}

void OpenRateMeTrigger::Listen() {
  // With no trigger yet, _listening stays false, so the SetUp that brings one can still subscribe.
  if (_listening || !trigger) return;
  trigger->AddListenerToEnter<Level::Character>({this, &OpenRateMeTrigger::OnEnter});
  _listening = true;
}

void OpenRateMeTrigger::OnDestroy() {
  if (_listening && trigger) trigger->RemoveListenerFromEnter<Level::Character>({this, &OpenRateMeTrigger::OnEnter});
}

void OpenRateMeTrigger::OnEnter(Trigger&, Engine::Component* component) {
  // Another player's copy walking in is that player's own prompt, on their device.
  auto* character = dynamic_cast<Level::Character*>(component);
  if (!character || !Level::LocalCharacter::IsLocalPlayers(*character)) return;
  // The count may have risen since the subscription, for example through another zone, so it is
  // read afresh.
  if (MayPrompt()) {
    Engine::PlayerPrefs::SetInt(RateMeCountPrefs, Engine::PlayerPrefs::GetInt(RateMeCountPrefs, 0) + 1);
    RateMePlugin::RateMeModule::ShowDialogue(true, true, false);
    RateMePlugin::RateMeModule::PlaySound(false);
  }
  GetGameObject()->SetActive(false);
}

}  // namespace Game::Scripts
