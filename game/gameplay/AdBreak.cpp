/*
 * Starts an ad break when the player's own character walks into a trigger zone. An entry passes a
 * chain of checks, may report the floor once, and then hands over to a task that asks the ad-break
 * service to show the ad and waits out a cooldown. The ready, activated and cooldown flags link
 * the tasks to later entries. Both tasks can outlive the component, so they test a Ref to it after
 * waiting.
 */
#include "game/gameplay/AdBreak.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/di/DiContainer.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/net/NetworkView.h"
#include "engine/physics/Collider.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/task/Tasks.h"
#include "framework/core/AnalyticsManager.h"
#include "game/gameplay/Character.h"
#include "game/shell/IAdBreakService.h"

namespace Game::Scripts::Level {

namespace {

// Outside a room (no view, or a view no client holds) the only character is the player's own.
bool IsLocalPlayers(const Character& character) {
  auto* view = character.GetComponent<Engine::Net::NetworkView>();
  return !view || !view->Client() || view->IsMine();
}

}  // namespace

const bool AdBreak::registered = [] {
  Engine::InjectionRegistry::Register(&AdBreak::Inject);
  return Engine::TypeBuilder<AdBreak>("AdBreak")
      .Base<Engine::Behaviour>()
      .Field("initialDelay", &AdBreak::initialDelay)
      .Field("localCooldown", &AdBreak::localCooldown)
      .Field("onetime", &AdBreak::onetime)
      .Field("triggerLayers", &AdBreak::triggerLayers)
      .Field("floorNumber", &AdBreak::floorNumber)
      .Field("isAnalytic", &AdBreak::isAnalytic)
      .Done();
}();

void AdBreak::Inject(Engine::DiContainer& container) {
  std::shared_ptr<Infrastructure::IAdBreakService> adBreaks;
  container.TryResolve(adBreaks);
  Construct(std::move(adBreaks));
}

void AdBreak::Construct(std::shared_ptr<Infrastructure::IAdBreakService> adBreakService) {
  _adBreakService = std::move(adBreakService);
}

void AdBreak::Start() {
  if (initialDelay <= 0) {
    _isReady = true;
    return;
  }
  WaitUntilReady().Forget();
}

Engine::Task<> AdBreak::WaitUntilReady() {
  Engine::Ref<AdBreak> self(this);
  auto wait = Engine::Tasks::DelaySeconds(initialDelay);
  co_await wait;
  if (self) _isReady = true;
}

bool AdBreak::CanTrigger(Engine::GameObject* entering) const {
  if (!_isReady || !entering || !Engine::LayerMask::Contains(triggerLayers, entering->Layer())) return false;
  // The cooldown flag is up during the ad as well as after it, so coming back in meanwhile starts
  // nothing.
  if ((onetime && _wasActivated) || _isLocalCooldown) return false;
  const auto* character = entering->GetComponentInParent<Character>();
  return character && IsLocalPlayers(*character);
}

void AdBreak::OnTriggerEnter(Engine::Collider* other) {
  if (!other || !CanTrigger(other->GetGameObject())) return;
  // Reported before the ad is asked for, so the floor counts even when no ad is shown.
  ReportFloor();
  ShowAdBreak().Forget();
}

void AdBreak::ReportFloor() {
  if (!isAnalytic || _isAnalyticSended) return;
  ORBEX::AnalyticsManager::Log(FloorEvent, "number_" + std::to_string(floorNumber));
  _isAnalyticSended = true;
}

Engine::Task<> AdBreak::ShowAdBreak() {
  Engine::Ref<AdBreak> self(this);
  // Built up front because the object may be gone when an error is logged after the wait.
  const std::string zone = "AdBreak '" + GetGameObject()->Name() + "': ";
  _isLocalCooldown = true;
  _wasActivated = true;
  if (!_adBreakService) {
    Engine::Log::Error(zone + "there is no ad-break service to ask");
  } else {
    try {
      auto showing = _adBreakService->WaitForAdAndShow();
      co_await showing;
    } catch (const std::exception& e) {
      Engine::Log::Error(zone + "the ad break failed: " + e.what());
    } catch (...) {
      Engine::Log::Error(zone + "the ad break failed");
    }
  }
  // self is tested first because onetime is a member. A one-time zone needs no cooldown, as
  // _wasActivated already shuts it for good.
  if (!self || onetime) co_return;
  // Counted from the end of the ad: a 20 second ad with a cooldown of 30 keeps the zone shut for
  // about 50.
  auto cooling = Engine::Tasks::DelaySeconds(localCooldown, Engine::DelayType::Realtime);
  co_await cooling;
  if (self) _isLocalCooldown = false;
}

}  // namespace Game::Scripts::Level
