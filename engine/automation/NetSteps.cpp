// Scenario steps and conditions that drive the run's network client (NetworkScenario).
//
// Steps:      net nick NAME | net offline | net connect [HOST:PORT] | net disconnect | net rejoin
//             net lobby | net create ROOM [MAXPLAYERS [PLAYERTTL]] | net join ROOM [PASSWORD] | net joinrandom
//             net leave | net spawn RESOURCE X Y Z | net move OBJECT X Y Z | net prop KEY VALUE
//             net roomprop KEY VALUE | net rpc METHOD TARGET ARG
// Conditions: net state NAME | net players N | net room NAME | net listed ROOM | net object OBJECT
//             net near OBJECT X Y Z TOLERANCE | net playerprop PLAYER KEY VALUE
//             net roomprop KEY VALUE | net master PLAYER | net rpcseen METHOD ARG
//
// Steps only send requests; a script waits for their outcome with "until net ...". OBJECT
// names a networked object by view id ("1001"), by template and owner ("NetProbe@Bob": the
// last part of the resource path and the owner's nickname or actor number), or by template
// alone for one of the local player's own. PLAYER is a nickname or an actor number. PLAYERTTL
// is how many ms a dropped player keeps their place (-1: as long as the server allows); "net
// rejoin" reconnects to the last address and goes back into the last room. "net lobby" enters
// the lobby, whose room list "net listed" reads (a player waits there for another's room). "net rpc"
// calls the method on the local player's first networked object; TARGET is All, Others,
// MasterClient or a PLAYER.
#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <optional>

#include "engine/automation/NetworkScenario.h"
#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/net/NetConstants.h"

namespace Engine::Automation {
namespace {

using Net::NetworkClient;
using Net::NetworkView;

// True only when the whole text is a number that fits an int: "12abc", "+5" and 5000000000 are
// refused. `out` can still change on a refusal, since "12abc" stores 12 before the leftover text
// is noticed, so callers must check the result.
bool Integer(const std::string& text, int& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// Reads three words from `from` on without checking that they exist; the argument counts in kSteps
// and kConditions guarantee them for the callers. On false, `out` may be partly written.
bool Position(const Words& args, std::size_t from, Vector3& out) {
  return ScenarioNumber::Plain(args[from], out.x) && ScenarioNumber::Plain(args[from + 1], out.y) &&
         ScenarioNumber::Plain(args[from + 2], out.z);
}

// "Prefabs/NetProbe" gives "NetProbe"; a path without a slash comes back whole.
std::string Leaf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Adds the last recorded problem, if there is one, so a failed script shows why the client is in
// this state and not just which state it is.
std::string StateText(const NetworkClient& client) {
  std::string text = std::string("the client is ") + Net::NetworkClientStateName(client.State());
  const std::string& problem = NetworkScenario::Current().LastProblem();
  return problem.empty() ? text : text + " (last: " + problem + ")";
}

// Text that reads as a whole number is taken as an actor number, so a player nicknamed "7" can't
// be found by that nickname. Where nicknames repeat, the first match in the room's table wins.
// Null means no room or no such player. The result points into the room's own data, so use it at
// once and don't keep it over frames.
const Net::NetworkPlayer* FindPlayer(const NetworkClient& client, const std::string& who) {
  const Net::NetworkRoom* room = client.CurrentRoom();
  if (!room) return nullptr;
  int actor = 0;
  if (Integer(who, actor)) return room->FindPlayer(actor);
  for (const auto& [number, player] : room->Players)
    if (player.NickName == who) return &player;
  return nullptr;
}

// One runtime can hold the objects of several clients, so views of other clients are left out.
// Sorting by view id gives callers that take the first match, such as Move and Rpc, the same
// object on each run.
std::vector<NetworkView*> NetworkedObjects(const NetworkClient& client) {
  std::vector<NetworkView*> views;
  for (NetworkView* view : Runtime::Current().FindObjectsOfType<NetworkView>(true))
    if (view->Client() == &client) views.push_back(view);
  std::sort(views.begin(), views.end(), [](auto* a, auto* b) { return a->ViewId() < b->ViewId(); });
  return views;
}

// Resolves the three ways a script can name an object. "1001" is compared with view ids,
// "NetProbe@Bob" needs both the template and the owner to match, and plain "NetProbe" matches just
// the local player's own. The last two can yield several views, lowest id first.
std::vector<NetworkView*> FindObjects(const NetworkClient& client, const std::string& name) {
  std::vector<NetworkView*> found;
  int viewId = 0;
  const bool byId = Integer(name, viewId);
  const auto at = name.find('@');
  // Without an '@', `at` is npos and substr returns the whole name.
  const std::string leaf = name.substr(0, at);
  const Net::NetworkPlayer* owner = at == std::string::npos ? nullptr : FindPlayer(client, name.substr(at + 1));
  // An owner that is not in the room matches nothing. Without this return the name would reach the
  // last branch below and be looked up among the local player's own objects.
  if (at != std::string::npos && !owner) return found;
  for (NetworkView* view : NetworkedObjects(client)) {
    bool fits = false;
    if (byId) fits = view->ViewId() == viewId;
    else if (owner) fits = Leaf(view->ResourcePath()) == leaf && view->OwnerActorNr() == owner->ActorNumber;
    else fits = Leaf(view->ResourcePath()) == leaf && view->IsMine();
    if (fits) found.push_back(view);
  }
  return found;
}

// Builds the text that failed steps and conditions show, such as "networked objects: 1001
// NetProbe@Solo at (1, 2, 3)". An owner who is no longer found in the room is shown by actor
// number.
std::string DescribeObjects(const NetworkClient& client) {
  std::string text;
  for (NetworkView* view : NetworkedObjects(client)) {
    const Net::NetworkPlayer* owner = client.CurrentRoom() ? client.CurrentRoom()->FindPlayer(view->OwnerActorNr())
                                                           : nullptr;
    const Vector3 p = view->GetTransform()->Position();
    text += fmt::format("{}{} {}@{} at ({}, {}, {})", text.empty() ? "" : ", ", view->ViewId(),
                        Leaf(view->ResourcePath()), owner ? owner->NickName : std::to_string(view->OwnerActorNr()), p.x,
                        p.y, p.z);
  }
  return text.empty() ? "no networked objects" : "networked objects: " + text;
}

// --- steps: each reports a refused request through runner.Fail ---

using Action = void (*)(ScenarioRunner&, NetworkClient&, const Words&);

// Callers make the request while building the arguments, so it has already been tried by now and
// StateText describes the client after the refusal.
void Require(ScenarioRunner& runner, bool accepted, const NetworkClient& client, const std::string& what) {
  if (!accepted) runner.Fail(what + " not sent: " + StateText(client));
}

// This step and the next two call client methods whose outcome is not checked, so they don't fail
// the script. Indexing a[0] relies on NetStep having checked the count against kSteps, as do the
// other actions.
void Nick(ScenarioRunner&, NetworkClient& client, const Words& a) { client.SetNickName(a[0]); }
void Offline(ScenarioRunner&, NetworkClient& client, const Words&) { client.SetOfflineMode(true); }
void Disconnect(ScenarioRunner&, NetworkClient& client, const Words&) { client.Disconnect(); }

void Rejoin(ScenarioRunner& runner, NetworkClient& client, const Words&) {
  Require(runner, client.ReconnectAndRejoin(), client, "rejoin");
}

// Without an address the client connects by its settings; with one it goes to that HOST:PORT.
void Connect(ScenarioRunner& runner, NetworkClient& client, const Words& a) {
  Require(runner, a.empty() ? client.ConnectUsingSettings() : client.ConnectToAddress(a[0]), client, "connect");
}

void Lobby(ScenarioRunner& runner, NetworkClient& client, const Words&) {
  Require(runner, client.JoinLobby(), client, "lobby");
}

void Create(ScenarioRunner& runner, NetworkClient& client, const Words& a) {
  Net::RoomOptions options;
  // Options the script leaves out keep their RoomOptions defaults. The size test comes first, so
  // a[1] is read only when it exists.
  if (a.size() >= 2 &&
      (!Integer(a[1], options.MaxPlayers) || options.MaxPlayers < 1 || options.MaxPlayers > Net::kMaxPlayersPerRoom)) {
    runner.Fail(fmt::format("max players must be 1 to {}", Net::kMaxPlayersPerRoom));
    return;
  }
  // -1 is the one negative value let through; -2 and "soon" both end here. The room is not
  // requested unless all options are valid.
  if (a.size() == 3 && (!Integer(a[2], options.PlayerTtl) || options.PlayerTtl < -1)) {
    runner.Fail("the player time-to-live must be -1 or a whole number of ms");
    return;
  }
  Require(runner, client.CreateRoom(a[0], options), client, "create");
}

void Join(ScenarioRunner& runner, NetworkClient& client, const Words& a) {
  Require(runner, client.JoinRoom(a[0], a.size() == 2 ? a[1] : ""), client, "join");
}

void JoinRandom(ScenarioRunner& runner, NetworkClient& client, const Words&) {
  Require(runner, client.JoinRandomRoom(), client, "join random");
}

void Leave(ScenarioRunner& runner, NetworkClient& client, const Words&) {
  Require(runner, client.LeaveRoom(), client, "leave");
}

void Spawn(ScenarioRunner& runner, NetworkClient& client, const Words& a) {
  Vector3 position;
  if (!Position(a, 1, position)) {
    runner.Fail("X Y Z must be finite numbers");
    return;
  }
  // Instantiate returns null on failure and writes the cause to the log, so the message points
  // there and adds the client's state.
  if (!client.Instantiate(a[0], position, IdentityRotation()))
    runner.Fail("could not instantiate '" + a[0] + "' (see the log); " + StateText(client));
}

void Move(ScenarioRunner& runner, NetworkClient& client, const Words& a) {
  Vector3 position;
  if (!Position(a, 1, position)) {
    runner.Fail("X Y Z must be finite numbers");
    return;
  }
  // Where the name fits several objects, the one with the lowest view id moves. Ownership is
  // checked first, since "NetProbe@Bob" or a view id can name another player's object.
  const auto found = FindObjects(client, a[0]);
  if (found.empty()) {
    runner.Fail("no networked object '" + a[0] + "'; " + DescribeObjects(client));
  } else if (!found[0]->IsMine()) {
    runner.Fail(fmt::format("'{}' belongs to actor {}, not to this player", a[0], found[0]->OwnerActorNr()));
  } else {
    // Sets the transform directly; this step makes no request to the client itself, so it doesn't
    // go through Require.
    found[0]->GetTransform()->SetPosition(position);
  }
}

// ParseValue gives the word a type before it is sent, so 3 travels as a number and blue as text.
void Prop(ScenarioRunner& runner, NetworkClient& client, const Words& a) {
  Require(runner, client.SetLocalPlayerProperties({{a[0], NetworkScenario::ParseValue(a[1])}}), client,
          "player property");
}

void SetRoomProp(ScenarioRunner& runner, NetworkClient& client, const Words& a) {
  Require(runner, client.SetRoomProperties({{a[0], NetworkScenario::ParseValue(a[1])}}), client, "room property");
}

void Rpc(ScenarioRunner& runner, NetworkClient& client, const Words& a) {
  NetworkView* own = nullptr;
  // The views come sorted, so the call goes to the local player's object with the lowest view id.
  // Owner 0 is excluded because otherwise a view without an owning actor would match whenever the
  // local actor number is 0 as well.
  for (NetworkView* view : NetworkedObjects(client))
    if (view->OwnerActorNr() == client.LocalActorNumber() && view->OwnerActorNr() != 0) {
      own = view;
      break;
    }
  if (!own) {
    runner.Fail("the local player has no networked object to call on; " + DescribeObjects(client));
    return;
  }
  // The three group words are tried before player names, so a player nicknamed "All" can be
  // reached only by actor number. `actor` stays 0 for a group and is filled in just for a single
  // player.
  Net::RpcTarget target = Net::RpcTarget::Player;
  int actor = 0;
  if (a[1] == "All") target = Net::RpcTarget::All;
  else if (a[1] == "Others") target = Net::RpcTarget::Others;
  else if (a[1] == "MasterClient") target = Net::RpcTarget::MasterClient;
  else if (const Net::NetworkPlayer* player = FindPlayer(client, a[1])) actor = player->ActorNumber;
  else {
    runner.Fail("target '" + a[1] + "' is not All, Others, MasterClient or a player of the room");
    return;
  }
  Require(runner, client.SendRpc(*own, a[0], target, actor, {NetworkScenario::ParseValue(a[2])}, false), client, "rpc");
}

// The counts leave out the step's own name: "net create R 4" has two arguments.
struct StepEntry {
  const char* name;
  std::size_t minArgs, maxArgs;
  const char* usage;
  Action action;
};

// The actions index their words without further checks, so the counts here are what keeps them in
// bounds. Raising a maximum or lowering a minimum means changing the action as well.
const StepEntry kSteps[] = {
    {"nick", 1, 1, "net nick NAME", Nick},
    {"offline", 0, 0, "net offline", Offline},
    {"connect", 0, 1, "net connect [HOST:PORT]", Connect},
    {"disconnect", 0, 0, "net disconnect", Disconnect},
    {"rejoin", 0, 0, "net rejoin", Rejoin},
    {"lobby", 0, 0, "net lobby", Lobby},
    {"create", 1, 3, "net create ROOM [MAXPLAYERS [PLAYERTTL]]", Create},
    {"join", 1, 2, "net join ROOM [PASSWORD]", Join},
    {"joinrandom", 0, 0, "net joinrandom", JoinRandom},
    {"leave", 0, 0, "net leave", Leave},
    {"spawn", 4, 4, "net spawn RESOURCE X Y Z", Spawn},
    {"move", 4, 4, "net move OBJECT X Y Z", Move},
    {"prop", 2, 2, "net prop KEY VALUE", Prop},
    {"roomprop", 2, 2, "net roomprop KEY VALUE", SetRoomProp},
    {"rpc", 3, 3, "net rpc METHOD TARGET ARG", Rpc},
};

// On null, `seen` holds the message for the caller to report; otherwise it is left alone.
NetworkClient* RunClient(std::string& seen) {
  NetworkClient* client = NetworkScenario::Current().Client();
  if (!client) seen = "this run has no network client";
  return client;
}

// Checks the name, then the count, then the client, so a mistyped step is reported even in a run
// that has no client. The step ends without waiting a frame; a script sees the outcome through a
// later condition.
Routine NetStep(ScenarioRunner& runner, Words args) {
  const StepEntry* entry = nullptr;
  for (const auto& e : kSteps)
    if (!args.empty() && args[0] == e.name) entry = &e;
  std::string seen;
  if (!entry) {
    runner.Fail("unknown net step" + (args.empty() ? std::string() : " '" + args[0] + "'"));
  } else if (args.size() - 1 < entry->minArgs || args.size() - 1 > entry->maxArgs) {
    runner.Fail(std::string("expected: ") + entry->usage);
  } else if (NetworkClient* client = RunClient(seen)) {
    entry->action(runner, *client, Words(args.begin() + 1, args.end()));
  } else {
    runner.Fail(seen);
  }
  co_return;
}

// --- conditions ---

// Empty when the arguments are malformed (then `seen` says how).
using Check = std::optional<bool> (*)(NetworkClient&, const Words&, std::string& seen);

// `seen` is filled whatever the result, so a condition that times out can report the state it last
// saw.
std::optional<bool> StateIs(NetworkClient& client, const Words& a, std::string& seen) {
  seen = StateText(client);
  return a[0] == Net::NetworkClientStateName(client.State());
}

// Being outside a room is a plain false, because a waiting script may still get into one. A count
// that isn't a number can't become true later, so it returns nullopt and NetCondition fails the
// script at once.
std::optional<bool> Players(NetworkClient& client, const Words& a, std::string& seen) {
  int expected = 0;
  if (!Integer(a[0], expected)) {
    seen = "N must be a whole number";
    return std::nullopt;
  }
  const Net::NetworkRoom* room = client.CurrentRoom();
  if (!room) {
    seen = "not in a room: " + StateText(client);
    return false;
  }
  seen = fmt::format("{} players in the room", room->PlayerCount());
  return room->PlayerCount() == expected;
}

std::optional<bool> RoomName(NetworkClient& client, const Words& a, std::string& seen) {
  const Net::NetworkRoom* room = client.CurrentRoom();
  seen = room ? "in room '" + room->Name + "'" : "not in a room: " + StateText(client);
  return room && room->Name == a[0];
}

// A match returns straight away and leaves `seen` unset; the list of names is needed only to
// explain a false.
std::optional<bool> Listed(NetworkClient& client, const Words& a, std::string& seen) {
  if (!client.InLobby()) {
    seen = "not in the lobby: " + StateText(client);
    return false;
  }
  std::string names;
  for (const Net::RoomInfo& room : client.RoomList()) {
    if (room.Name == a[0]) return true;
    names += (names.empty() ? "'" : ", '") + room.Name + "'";
  }
  seen = names.empty() ? "the lobby lists no rooms" : "the lobby lists " + names;
  return false;
}

// A name that matches nothing is a false and not an error, since the object may still arrive.
std::optional<bool> ObjectPresent(NetworkClient& client, const Words& a, std::string& seen) {
  seen = DescribeObjects(client);
  return !FindObjects(client, a[0]).empty();
}

std::optional<bool> Near(NetworkClient& client, const Words& a, std::string& seen) {
  Vector3 target;
  float tolerance = 0;
  if (!Position(a, 1, target) || !ScenarioNumber::Plain(a[4], tolerance) || tolerance < 0) {
    seen = "X Y Z TOLERANCE must be finite numbers, the tolerance not negative";
    return std::nullopt;
  }
  seen = DescribeObjects(client);
  // One matching object within the tolerance is enough, and a distance equal to the tolerance
  // counts as near.
  for (NetworkView* view : FindObjects(client, a[0]))
    if (glm::distance(view->GetTransform()->Position(), target) <= tolerance) return true;
  return false;
}

// Whether `properties` (of `owner`, for the message) hold KEY with the script's VALUE.
bool PropertyIs(const Net::PropertyTable& properties, const std::string& owner, const std::string& key,
                const std::string& value, std::string& seen) {
  auto it = properties.find(key);
  if (it == properties.end()) {
    seen = owner + " has no property '" + key + "'";
    return false;
  }
  // Both sides are compared as printed text, after the script's word has been parsed the same way
  // as a stored value. So 3.0 in a script matches a stored 3, and 1.50 matches 1.5.
  const std::string stored = NetworkScenario::ValueText(it->second);
  seen = "'" + key + "' of " + owner + " is '" + stored + "'";
  return stored == NetworkScenario::ValueText(NetworkScenario::ParseValue(value));
}

std::optional<bool> PlayerProp(NetworkClient& client, const Words& a, std::string& seen) {
  const Net::NetworkPlayer* player = FindPlayer(client, a[0]);
  if (!player) {
    seen = "no player '" + a[0] + "' in the room: " + StateText(client);
    return false;
  }
  // The player is named in the message as the script wrote it, by nickname or by actor number.
  return PropertyIs(player->CustomProperties, "player '" + a[0] + "'", a[1], a[2], seen);
}

std::optional<bool> RoomProp(NetworkClient& client, const Words& a, std::string& seen) {
  const Net::NetworkRoom* room = client.CurrentRoom();
  if (!room) {
    seen = "not in a room: " + StateText(client);
    return false;
  }
  return PropertyIs(room->CustomProperties, "the room", a[0], a[1], seen);
}

std::optional<bool> Master(NetworkClient& client, const Words& a, std::string& seen) {
  const Net::NetworkPlayer* master = client.MasterClient();
  if (!master) {
    seen = client.CurrentRoom() ? "the room has no master" : "not in a room: " + StateText(client);
    return false;
  }
  seen = fmt::format("the master is '{}' (actor {})", master->NickName, master->ActorNumber);
  // Compares addresses, so it relies on both lookups returning the same record of the room.
  // `master` is not null at this point, so an unknown PLAYER gives false.
  return master == FindPlayer(client, a[0]);
}

// Compares the method name and the first argument only, and a call without arguments doesn't
// match. The list is not cleared here, so a call received before this condition began still
// counts.
std::optional<bool> RpcSeen(NetworkClient&, const Words& a, std::string& seen) {
  const std::string argument = NetworkScenario::ValueText(NetworkScenario::ParseValue(a[1]));
  std::string calls;
  for (const ReceivedRpc& call : NetworkScenario::Current().Received()) {
    if (call.Method == a[0] && !call.Arguments.empty() && call.Arguments[0] == argument) return true;
    calls += fmt::format("{}{}({}) from actor {}", calls.empty() ? "" : ", ", call.Method,
                         call.Arguments.empty() ? "" : call.Arguments[0], call.SenderActor);
  }
  seen = calls.empty() ? "no remote call received" : "received " + calls;
  return false;
}

// Unlike a step, a condition takes one exact number of arguments, again without its own name.
struct ConditionEntry {
  const char* name;
  std::size_t args;
  const char* usage;
  Check check;
};

const ConditionEntry kConditions[] = {
    {"state", 1, "net state NAME", StateIs},
    {"players", 1, "net players N", Players},
    {"room", 1, "net room NAME", RoomName},
    {"listed", 1, "net listed ROOM", Listed},
    {"object", 1, "net object OBJECT", ObjectPresent},
    {"near", 5, "net near OBJECT X Y Z TOLERANCE", Near},
    {"playerprop", 3, "net playerprop PLAYER KEY VALUE", PlayerProp},
    {"roomprop", 2, "net roomprop KEY VALUE", RoomProp},
    {"master", 1, "net master PLAYER", Master},
    {"rpcseen", 2, "net rpcseen METHOD ARG", RpcSeen},
};

bool NetCondition(ScenarioRunner& runner, const Words& args, std::string& seen) {
  const ConditionEntry* entry = nullptr;
  for (const auto& e : kConditions)
    if (!args.empty() && args[0] == e.name) entry = &e;
  // A condition that can never hold stops the script at once rather than at its time-out.
  if (!entry) {
    seen = "unknown net condition" + (args.empty() ? std::string() : " '" + args[0] + "'");
  } else if (args.size() - 1 != entry->args) {
    seen = std::string("expected: ") + entry->usage;
  } else if (NetworkClient* client = RunClient(seen)) {
    // A check that returns a value, true or false, ends here; false lets "until" try again. An
    // empty result falls through to Fail with the reason in `seen`: "net players two" stops the
    // script, while "net players 3" in a room of two keeps waiting.
    if (auto holds = entry->check(*client, Words(args.begin() + 1, args.end()), seen)) return *holds;
  }
  runner.Fail(seen);
  return false;
}

// Steps and conditions are registered separately, so both can be called "net", and "roomprop" can
// set a value as a step and test it as a condition.
const bool registered = [] {
  ScenarioRunner::AddStep("net", NetStep);
  ScenarioRunner::AddCondition("net", NetCondition);
  return true;
}();

}  // namespace
}  // namespace Engine::Automation
