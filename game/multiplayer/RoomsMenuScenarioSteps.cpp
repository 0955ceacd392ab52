// Scenario steps and conditions of the main menu's rooms menu, beside the UI's own click and
// type (the menu's widgets sit under "RoomsSelectionMenu/Menu/..."; each row of the room list
// is named after its room, so `click .../Content/Vault/Join` joins Vault):
//
// Steps:      rooms open                    (what the mode choice's multiplayer button does)
//             rooms push NAME:P/M[:locked]...  (the lobby's list arrives now, e.g. Vault:1/4:locked)
// Conditions: rooms connecting | list | creation | disconnecting | closed
//             interactable PATH on|off      (a button, toggle or field takes presses)
#include <regex>
#include <string>
#include <vector>

#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIAutomation.h"
#include "game/multiplayer/ConnectionState.h"
#include "game/multiplayer/DisconectionState.h"
#include "game/multiplayer/NetExtensions.h"
#include "game/multiplayer/NetServicesProvider.h"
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

// "Vault:1/4:locked" as the lobby lists it; false for a malformed word.
bool ParseRoom(const std::string& word, Engine::Net::RoomInfo& room) {
  std::smatch parts;
  static const std::regex pattern(R"(^([^:]+):(\d{1,3})/(\d{1,3})(:locked)?$)");
  if (!std::regex_match(word, parts, pattern)) return false;
  room = Engine::Net::RoomInfo{parts[1], std::stoi(parts[2]), std::stoi(parts[3]), true, {}};
  if (parts[4].matched)
    room.CustomProperties = {{CustomNet::Extensions::NetExtensions::ROOM_PASSWORD_PROPERTY_NAME, "locked"}};
  return true;
}

Engine::Routine RoomsStep(ScenarioRunner& runner, Words args) {
  const bool open = args.size() == 1 && args[0] == "open";
  const bool push = args.size() >= 1 && args[0] == "push";
  if (!open && !push) {
    runner.Fail("expected: rooms open | rooms push NAME:P/M[:locked]...");
    co_return;
  }
  std::string problem;
  RoomSelectionMenuController* controller = Controller(problem);
  if (!controller) {
    runner.Fail(problem);
    co_return;
  }
  if (open) {
    controller->Open();
    co_return;
  }
  std::vector<Engine::Net::RoomInfo> rooms(args.size() - 1);
  for (std::size_t i = 1; i < args.size(); ++i)
    if (!ParseRoom(args[i], rooms[i - 1])) {
      runner.Fail("'" + args[i] + "' is not a listed room (NAME:PLAYERS/MAX[:locked])");
      co_return;
    }
  controller->NetServices().OnRoomListUpdate(rooms);
  controller->NetServices().OnUrgentRoomListUpdate();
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
