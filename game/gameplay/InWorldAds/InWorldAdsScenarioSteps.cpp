// Scenario conditions on the level's in-world ads:
//   adslot PATH ID|empty|off   the slot at PATH holds the placement ID and shows it; is shown
//                              without one (its house ad shows); or is switched off
//   ingame-ads started         the in-game ad SDK has been started
#include <string>

#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/sdk/InGameAds.h"
#include "game/gameplay/InWorldAds/InWorldBannerContainer.h"

namespace InWorldAds {
namespace {

using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

std::string PathOf(const Engine::Transform* transform) {
  std::string path = transform->GetGameObject()->Name();
  for (const Engine::Transform* up = transform->Parent(); up; up = up->Parent())
    path = up->GetGameObject()->Name() + "/" + path;
  return path;
}

// Slots may be switched off, so they are looked for among the inactive objects too.
InWorldBannerContainer* SlotAt(const std::string& path) {
  for (InWorldBannerContainer* slot : Engine::Runtime::Current().FindObjectsOfType<InWorldBannerContainer>(true))
    if (PathOf(slot->GetTransform()) == path) return slot;
  return nullptr;
}

bool AdSlotCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 2) {
    seen = ScenarioRunner::Expected("adslot PATH ID|empty|off");
    return false;
  }
  const InWorldBannerContainer* slot = SlotAt(args[0]);
  if (!slot) {
    seen = "no ad slot at '" + args[0] + "'";
    return false;
  }
  std::string state = "off";
  if (slot->GetGameObject()->ActiveInHierarchy()) {
    const Engine::Sdk::AdPlacement* placement = slot->BannerPlacement();
    state = placement ? placement->PlacementId() : "empty";
    if (placement && !placement->IsShowingAd()) state += " (not showing an ad)";
  }
  seen = "the slot is " + state;
  return state == args[1];
}

bool InGameAdsCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 1 || args[0] != "started") {
    seen = ScenarioRunner::Expected("ingame-ads started");
    return false;
  }
  const bool started = Engine::Sdk::InGameAds::IsStarted();
  seen = std::string("the in-game ads are ") + (started ? "started" : "not started") + " (consent " +
         (Engine::Sdk::InGameAds::Consent() ? "given" : "not given") + ")";
  return started;
}

const bool registered = [] {
  ScenarioRunner::AddCondition("adslot", AdSlotCondition);
  ScenarioRunner::AddCondition("ingame-ads", InGameAdsCondition);
  return true;
}();

}  // namespace
}  // namespace InWorldAds
