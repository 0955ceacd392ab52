// Scenario steps and conditions that play through the rooms service, as the menus do:
//
// Steps:      room connect NICK | room create NAME SIZE [PASSWORD] | room join NAME [PASSWORD]
//             room random | room offline | room refresh | room leave
// Conditions: in room [NAME] | players N | remote character near X Y Z [within T]
//             room listed NAME [locked | open] | room count N | room failed TEXT...
//
// "room offline" is single play (the hidden room of one). "room failed" reads the last failure
// the service reported for a create or join (the room server's answer, or the service's own
// refusal of a short name). "remote character" is another player's copy of their character.
#include <string>

#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/di/ProjectContext.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkView.h"
#include "game/gameplay/Character.h"
#include "game/multiplayer/NetExtensions.h"
#include "game/multiplayer/NetServicesProvider.h"

namespace Game::Scripts::CustomNet {
namespace {

using Engine::Automation::ScenarioNumber;
using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

constexpr const char* kOfflineRoomName = "OfflineRooom";
// Used when "near" comes without "within": a character 0.4 away passes, one 0.6 away does not.
constexpr float kDefaultTolerance = 0.5f;

// The last failure the service reported, kept for "room failed".
class RoomScenarioRecord final : public Engine::RuntimeSystem {
 public:
  static RoomScenarioRecord& Current() { return Engine::Runtime::Current().GetSystem<RoomScenarioRecord>(); }
  // Runs on every lookup through Provider, so the pointer check keeps one service from getting a
  // second pair of listeners. Failures reported before the first lookup are not recorded, but a
  // step looks the service up before sending its request, so its own failures are.
  void Watch(NetServicesProvider& provider) {
    if (_watched == &provider) return;
    _watched = &provider;
    provider.AddOnFailJoinRoom([this](const std::string& message) { lastFailure = message; });
    provider.AddOnFailCreateRoom([this](const std::string& message) { lastFailure = message; });
  }
  // Both kinds of failure share this text and the newest wins. A later success does not clear it.
  std::string lastFailure;

 private:
  const NetServicesProvider* _watched = nullptr;
};

// Finds the rooms service and starts the failure record on it. On failure it fills problem and
// returns null; on success problem stays as it was, which lets the conditions below test whether
// seen is still empty. The returned pointer owns nothing, so the container has to keep the service
// alive.
NetServicesProvider* Provider(std::string& problem) {
  std::shared_ptr<NetServicesProvider> provider;
  if (!Engine::ProjectContext::Get().Container().TryResolve(provider) || !provider) {
    problem = "the rooms service is not bound";
    return nullptr;
  }
  RoomScenarioRecord::Current().Watch(*provider);
  return provider.get();
}

// Puts words split from a scenario line back together with single spaces: {"failed", "wrong",
// "password"} from 1 gives "wrong password". A start past the end gives "".
std::string Joined(const Words& args, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < args.size(); ++i) text += (i > from ? " " : "") + args[i];
  return text;
}

// Sends one request and ends without waiting for the answer, so a scenario should wait on a
// condition such as "in room" before it relies on the result. A known verb with the wrong number
// of words falls through to the usage message at the end.
Engine::Routine RoomStep(ScenarioRunner& runner, Words args) {
  std::string problem;
  NetServicesProvider* provider = Provider(problem);
  if (!provider) {
    runner.Fail("room: " + problem);
    co_return;
  }
  const std::string verb = args.empty() ? "" : args[0];
  if (verb == "connect" && args.size() == 2) {
    provider->TryConnect(args[1]);
  } else if (verb == "create" && (args.size() == 3 || args.size() == 4)) {
    std::int64_t size = 0;
    // The bounds of 1 to 255 also mean the later cast to int cannot lose anything.
    if (!ScenarioNumber::ReadWhole(args[2], "a room size", 1, 255, size, problem)) {
      runner.Fail("room create: " + problem);
      co_return;
    }
    provider->CreateRoomRequestHandle(args[1], static_cast<int>(size), args.size() == 4 ? args[3] : "", true);
  } else if (verb == "join" && (args.size() == 2 || args.size() == 3)) {
    provider->JoinRoomRequestHandle(args[1], args.size() == 3 ? args[2] : "");
  } else if (verb == "random" && args.size() == 1) {
    provider->JoinRandomRoom();
  } else if (verb == "offline" && args.size() == 1) {
    // Differs from "room create" in the last argument, false here and true there, and in the fixed
    // size of one with no password.
    provider->CreateRoomRequestHandle(kOfflineRoomName, 1, "", false);
  } else if (verb == "refresh" && args.size() == 1) {
    provider->OnUrgentRoomListUpdate();
  } else if (verb == "leave" && args.size() == 1) {
    // With no client there is nothing to leave, and the step still passes.
    if (Engine::Net::NetworkClient* client = provider->Client()) client->LeaveRoom();
  } else {
    runner.Fail(
        "expected: room connect NICK | room create NAME SIZE [PASSWORD] | room join NAME [PASSWORD] | room random | "
        "room offline | room refresh | room leave");
  }
  co_return;
}

// Holds in any room when no name is given, otherwise only in the room whose name matches exactly.
// In these conditions seen carries what was found, to explain a condition that does not hold.
bool InCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.empty() || args[0] != "room" || args.size() > 2) {
    seen = "expected: in room [NAME]";
    return false;
  }
  NetServicesProvider* provider = Provider(seen);
  Engine::Net::NetworkClient* client = provider ? provider->Client() : nullptr;
  const Engine::Net::NetworkRoom* room = client ? client->CurrentRoom() : nullptr;
  if (!room) {
    // Without a provider, seen already says why, so it is not overwritten.
    if (provider) seen = client ? "the client is in no room" : "there is no network client";
    return false;
  }
  seen = "the client is in room " + room->Name;
  return args.size() == 1 || room->Name == args[1];
}

bool PlayersCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  std::int64_t wanted = 0;
  if (args.size() != 1 || !ScenarioNumber::ReadWhole(args[0], "a player count", 0, 255, wanted, seen)) {
    // The number reader leaves its own message for a bad number; the usage text is only for when
    // nothing has been written, as with a wrong word count.
    if (seen.empty()) seen = "expected: players N";
    return false;
  }
  NetServicesProvider* provider = Provider(seen);
  Engine::Net::NetworkClient* client = provider ? provider->Client() : nullptr;
  const Engine::Net::NetworkRoom* room = client ? client->CurrentRoom() : nullptr;
  // Being in no room counts as zero players, so "players 0" holds after leaving a room too.
  const int count = room ? room->PlayerCount() : 0;
  seen = std::to_string(count) + " players in the room";
  return count == wanted;
}

bool RemoteCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  Engine::Vector3 wanted{};
  float tolerance = kDefaultTolerance;
  // The size is tested first, so the words are indexed only when they exist: five for "character
  // near X Y Z", seven with "within T".
  const bool shaped = (args.size() == 5 || (args.size() == 7 && args[5] == "within")) && args[0] == "character" &&
                      args[1] == "near";
  if (!shaped ||
      !ScenarioNumber::Read(args[2], "a coordinate", -ScenarioNumber::kMaxWorldCoordinate,
                            ScenarioNumber::kMaxWorldCoordinate, wanted.x, seen) ||
      !ScenarioNumber::Read(args[3], "a coordinate", -ScenarioNumber::kMaxWorldCoordinate,
                            ScenarioNumber::kMaxWorldCoordinate, wanted.y, seen) ||
      !ScenarioNumber::Read(args[4], "a coordinate", -ScenarioNumber::kMaxWorldCoordinate,
                            ScenarioNumber::kMaxWorldCoordinate, wanted.z, seen) ||
      (args.size() == 7 && !ScenarioNumber::Read(args[6], "a distance", 0, 1000, tolerance, seen))) {
    if (seen.empty()) seen = "expected: remote character near X Y Z [within T]";
    return false;
  }
  seen = "no other player's character";
  for (auto* character : Engine::Runtime::Current().FindObjectsOfType<Level::Character>()) {
    auto* view = character->GetComponent<Engine::Net::NetworkView>();
    // Passes over characters without a network view, views with no client, and the player's own
    // character.
    if (!view || !view->Client() || view->IsMine()) continue;
    const Engine::Vector3 at = character->GetTransform()->Position();
    const float distance = Engine::Vector::Distance(at, wanted);
    // Rewritten for each character, so when none is close enough the message describes the last
    // one looked at, not the nearest.
    seen = "another player's character is " + std::to_string(distance) + " away, at " + std::to_string(at.x) + " " +
           std::to_string(at.y) + " " + std::to_string(at.z);
    // One character in range is enough, and a distance equal to the tolerance counts.
    if (distance <= tolerance) return true;
  }
  return false;
}

bool RoomCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  NetServicesProvider* provider = Provider(seen);
  if (!provider) return false;
  if (args.size() >= 2 && args[0] == "failed") {
    const std::string& last = RoomScenarioRecord::Current().lastFailure;
    seen = last.empty() ? "no failure reported" : "the last failure: " + last;
    // The whole message must match, not a part of it.
    return last == Joined(args, 1);
  }
  if ((args.size() == 2 || args.size() == 3) && args[0] == "listed") {
    seen = "the service's list holds " + std::to_string(provider->Rooms().size()) + " rooms";
    for (const auto& room : provider->Rooms()) {
      if (room.Name != args[1]) continue;
      const bool locked = Extensions::NetExtensions::IsLocked(room);
      seen = "room " + room.Name + " is listed " + (locked ? "locked" : "open");
      // The first room with the name decides. A third word has to equal the state found, so
      // "locked" fails for an open room.
      return args.size() == 2 || args[2] == (locked ? "locked" : "open");
    }
    return false;
  }
  std::int64_t count = 0;
  if (args.size() == 2 && args[0] == "count" &&
      ScenarioNumber::ReadWhole(args[1], "a room count", 0, 10000, count, seen)) {
    seen = "the service's list holds " + std::to_string(provider->Rooms().size()) + " rooms";
    return static_cast<std::int64_t>(provider->Rooms().size()) == count;
  }
  // Reached by an unknown form or by a count that could not be read; in the second case the
  // reader's message is kept.
  if (seen.empty()) seen = "expected: room listed NAME [locked | open] | room count N | room failed TEXT";
  return false;
}

// Runs at static initialisation. The word registered here is not among the words a handler
// receives: for "in room NAME", InCondition sees "room" as its first argument.
const bool registered = [] {
  ScenarioRunner::AddStep("room", RoomStep);
  ScenarioRunner::AddCondition("in", InCondition);
  ScenarioRunner::AddCondition("players", PlayersCondition);
  ScenarioRunner::AddCondition("remote", RemoteCondition);
  ScenarioRunner::AddCondition("room", RoomCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::CustomNet
