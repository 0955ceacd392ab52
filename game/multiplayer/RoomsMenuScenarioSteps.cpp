// Scenario steps and conditions of the main menu's rooms menu, beside the UI's own click and
// type (the menu's widgets sit under "RoomsSelectionMenu/Menu/..."; each row of the room list
// is named after its room, so `click .../Content/Vault/Join` joins Vault):
//
// Step:       rooms open                    (what the mode choice's multiplayer button does)
// Conditions: rooms connecting | list | creation | disconnecting | closed
//             interactable PATH on|off      (a button, toggle or field takes presses)
#include <map>
#include <string>

#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIAutomation.h"
#include "game/multiplayer/ConnectionState.h"
#include "game/multiplayer/DisconectionState.h"
#include "game/multiplayer/RoomCreationState.h"
#include "game/multiplayer/RoomsListState.h"
#include "game/multiplayer/RoomsMenuStateMachine.h"
#include "game/multiplayer/RoomsSelectionMenuConstructor.h"

namespace Game::Scripts::Menu::RoomsSelection {
namespace {

using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;
using namespace StateMachine::States;

RoomSelectionMenuController* Controller(std::string& problem) {
  auto* constructor = Engine::Runtime::Current().FindObjectOfType<RoomsSelectionMenuConstructor>(true);
  if (!constructor) {
    problem = "no rooms menu in the loaded scenes";
    return nullptr;
  }
  if (!constructor->Controller()) problem = "the rooms menu was not injected";
  return constructor->Controller();
}

std::string StateName(RoomSelectionMenuController& controller) {
  auto& machine = controller.StateMachine();
  if (!controller.IsOpen()) return "closed";
  if (machine.IsIn<ConnectionState>()) return "connecting";
  if (machine.IsIn<RoomsListState>()) return "list";
  if (machine.IsIn<RoomCreationState>()) return "creation";
  return "disconnecting";
}

Engine::Routine RoomsStep(ScenarioRunner& runner, Words args) {
  if (args.size() != 1 || args[0] != "open") {
    runner.Fail("expected: rooms open");
    co_return;
  }
  std::string problem;
  RoomSelectionMenuController* controller = Controller(problem);
  if (!controller) {
    runner.Fail(problem);
    co_return;
  }
  controller->Open();
}

bool RoomsCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 1) {
    seen = "expected: rooms connecting | list | creation | disconnecting | closed";
    return false;
  }
  RoomSelectionMenuController* controller = Controller(seen);
  if (!controller) return false;
  const std::string now = StateName(*controller);
  seen = "the rooms menu is " + now;
  return now == args[0];
}

bool InteractableCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 2 || (args[1] != "on" && args[1] != "off")) {
    seen = "expected: interactable PATH on|off";
    return false;
  }
  Engine::GameObject* object = Engine::UI::UIAutomation::FindObject(args[0]);
  auto* selectable = object ? object->GetComponent<Engine::UI::Selectable>() : nullptr;
  if (!selectable) {
    seen = "no button, toggle or field at '" + args[0] + "'";
    return false;
  }
  const bool on = selectable->IsInteractable();
  seen = "'" + args[0] + "' is " + (on ? "on" : "off");
  return on == (args[1] == "on");
}

const bool registered = [] {
  ScenarioRunner::AddStep("rooms", RoomsStep);
  ScenarioRunner::AddCondition("rooms", RoomsCondition);
  ScenarioRunner::AddCondition("interactable", InteractableCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::Menu::RoomsSelection
