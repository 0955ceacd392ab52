// Scenario conditions of the game's rating panel (the rate-me dialog's canvas):
//   rating stars COUNT        how many of its stars are lit
//   rating confirm on|off     whether its confirm button can be pressed
#include <string>

#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/rateme/RateMeModule.h"
#include "game/shell/NewRateMeButton.h"

namespace Game::Scripts::CustomSettings {
namespace {

using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

NewRateMeButton* Confirm() {
  Engine::GameObject* panel = RateMePlugin::RateMeModule::rate_me_panel();
  return panel && panel->ActiveInHierarchy() ? panel->GetComponentInChildren<NewRateMeButton>() : nullptr;
}

bool RatingCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  const bool stars = args.size() == 2 && args[0] == "stars";
  const bool confirm = args.size() == 2 && args[0] == "confirm" && (args[1] == "on" || args[1] == "off");
  if (!stars && !confirm) {
    seen = "expected: rating stars COUNT | rating confirm on|off";
    return false;
  }
  NewRateMeButton* button = Confirm();
  if (!button) {
    seen = "no rating panel is shown";
    return false;
  }
  if (stars) {
    seen = std::to_string(button->ActiveStars()) + " stars are lit";
    return std::to_string(button->ActiveStars()) == args[1];
  }
  const auto* ui = button->GetComponent<Engine::UI::Button>();
  const bool usable = ui && ui->IsInteractable();
  seen = usable ? "the confirm button is on" : "the confirm button is off";
  return usable == (args[1] == "on");
}

const bool registered = [] {
  ScenarioRunner::AddCondition("rating", RatingCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::CustomSettings
