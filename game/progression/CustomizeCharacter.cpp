/*
 * Dresses a networked character and keeps its copies on other machines looking the same. Awake
 * registers the receiving procedure, then Start splits the paths: a locally owned or offline
 * character goes through EquipCharacter, while a remote copy waits for ReceiveEquipSync.
 * EquipCharacter leaves the look in two cached strings, which are sent at once to the others and
 * sent again by PlayerEntered to late joiners. On the receiving side the sender and the argument
 * shape are checked before EquipSync rebuilds the look from the strings.
 */
#include "game/progression/CustomizeCharacter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/di/ProjectContext.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkSession.h"
#include "engine/net/NetworkView.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Level {

using Engine::Net::NetworkView;

namespace {
// Runs at static initialisation, so Construct is known to the registry before a container is asked
// to inject a character.
const bool injection = Engine::InjectionRegistry::Register(&CustomizeCharacter::Construct);
}

void CustomizeCharacter::Construct(std::shared_ptr<Infrastructure::ICustomizeCharacterService> customizeCharacter) {
  _customizeCharacter = std::move(customizeCharacter);
}

NetworkView* CustomizeCharacter::View() const { return GetComponent<NetworkView>(); }

bool CustomizeCharacter::InRoom() const {
  NetworkView* view = View();
  return view && view->Client() && view->Client()->InRoom();
}

bool CustomizeCharacter::OwnedLocally() const {
  NetworkView* view = View();
  return view && view->IsMine();
}

// The procedure is registered at once; the view learns its room and owner only after the
// object is made, so everything that asks who owns the character waits for Start.
void CustomizeCharacter::Awake() {
  // A reference set on the template wins; the component on the same object is only the fallback.
  if (!characterEquipData) characterEquipData = GetComponent<CustomizeCharacterSystem::CharacterEquipData>();
  if (NetworkView* view = View()) {
    // The callback captures a Ref rather than a bare this, so a call arriving after the component
    // is gone finds it empty and does nothing.
    Engine::Ref<CustomizeCharacter> self(this);
    view->RegisterRpc(kEquipSyncRpc,
                      [self](const Engine::Net::PropertyArray& arguments, const Engine::Net::RpcInfo& info) {
                        if (self) self->ReceiveEquipSync(arguments, info);
                      });
  }
}

void CustomizeCharacter::Start() {
  if (InRoom()) {
    // InRoom has just proved that both the view and its client exist, so neither is checked again.
    _listenedClient = View()->Client();
    Engine::Ref<CustomizeCharacter> self(this);
    _playerEnteredHandler = _listenedClient->PlayerEntered.Add([self](const Engine::Net::NetworkPlayer& player) {
      if (self) self->PlayerEntered(player);
    });
    // A copy of another player's character is made by the network client, not through the
    // container, so it gets its service here; it waits for the owner's look.
    if (!OwnedLocally()) {
      InjectIfNeeded();
      return;
    }
  }
  // Reached offline or by the owner. EquipCharacter does not inject by itself, so the service must
  // have come through Construct by now, or it logs an error and stops.
  EquipCharacter();
}

// The handler holds a handle that goes stale with this component, so one left behind on a
// client that is already going does no harm; it is removed while the client is known to live.
void CustomizeCharacter::OnDestroy() {
  // The remembered client is compared by address only and is not dereferenced until it matches the
  // session's current client or the one the view still reports.
  NetworkView* view = View();
  if (_listenedClient &&
      (_listenedClient == Engine::Net::NetworkSession::CurrentClient() || (view && view->Client() == _listenedClient)))
    _listenedClient->PlayerEntered.Remove(_playerEnteredHandler);
  _listenedClient = nullptr;
}

void CustomizeCharacter::InjectIfNeeded() {
  // A service that was already injected is kept, so repeated calls cost nothing.
  if (_customizeCharacter) return;
  Engine::ProjectContext::Get().Container().Inject(this);
}

void CustomizeCharacter::EquipCharacter() {
  // The tests run in the same order as the choices in the message, so the log names the first
  // thing missing. Nothing is sent to the other players in this case.
  if (!_customizeCharacter || !characterEquipData || !_customizeCharacter->GetCustomizeCharacterDatabase()) {
    Engine::Log::Error("CustomizeCharacter '" + GetGameObject()->Name() + "': " +
                       (!_customizeCharacter ? "no look service"
                                             : (!characterEquipData ? "no characterEquipData" : "no look catalogue")) +
                       ", so the character keeps its own look");
    return;
  }
  // Both references are dereferenced here, which is why the checks come first. A repeated call
  // replaces the earlier equiper.
  characterEquiper = std::make_unique<CustomizeCharacterSystem::CharacterEquiper>(
      *characterEquipData, *_customizeCharacter->GetCustomizeCharacterDatabase());
  // LoadSkin also leaves the look's two strings in the cached members, so it has to run before
  // they are sent below.
  characterEquiper->EquipSkin(_customizeCharacter->LoadSkin(_cashedAcessory, _cashedItems));
  if (InRoom() && OwnedLocally())
    View()->Rpc(kEquipSyncRpc, Engine::Net::RpcTarget::Others,
                {Engine::Net::PropertyValue(_cashedAcessory), Engine::Net::PropertyValue(_cashedItems)});
}

void CustomizeCharacter::PlayerEntered(const Engine::Net::NetworkPlayer& player) {
  // Copies of other players' characters listen too, so ownership is tested at each event;
  // otherwise every machine would answer a newcomer for every character.
  if (player.IsLocal || !InRoom() || !OwnedLocally()) return;
  View()->RpcToPlayer(kEquipSyncRpc, player.ActorNumber,
                      {Engine::Net::PropertyValue(_cashedAcessory), Engine::Net::PropertyValue(_cashedItems)});
}

void CustomizeCharacter::ReceiveEquipSync(const Engine::Net::PropertyArray& arguments,
                                          const Engine::Net::RpcInfo& info) {
  NetworkView* view = View();
  if (!view) return;
  // The sender is taken from the call's info, not from the arguments. For a view owned by player
  // 2, a message from player 3 is dropped everywhere, and on player 2's own machine even one from
  // player 2 is dropped.
  if (view->IsMine() || info.SenderActor != view->OwnerActorNr()) {
    Engine::Log::Warning("CustomizeCharacter: dropped an EquipSync for view " + std::to_string(view->ViewId()) +
                         " from player " + std::to_string(info.SenderActor) + ", who does not own it" +
                         (view->IsMine() ? " (it is this player's own character)" : ""));
    return;
  }
  std::string accessories, skin;
  // The count is tested first, so the two index accesses stay within the array.
  if (arguments.size() != 2 || !arguments[0].TryGetString(accessories) || !arguments[1].TryGetString(skin)) {
    Engine::Log::Error("CustomizeCharacter: an EquipSync from player " + std::to_string(info.SenderActor) +
                       " is not two texts; ignored");
    return;
  }
  EquipSync(accessories, skin);
}

void CustomizeCharacter::EquipSync(const std::string& accessories, const std::string& skin) {
  // A message may arrive before Start has injected the service, so it is fetched here as well.
  InjectIfNeeded();
  if (!_customizeCharacter || !characterEquipData || !_customizeCharacter->GetCustomizeCharacterDatabase()) {
    Engine::Log::Error("CustomizeCharacter '" + GetGameObject()->Name() +
                       "': a received look cannot be put on (no look service, slots or catalogue)");
    return;
  }
  characterEquiper = std::make_unique<CustomizeCharacterSystem::CharacterEquiper>(
      *characterEquipData, *_customizeCharacter->GetCustomizeCharacterDatabase());
  // The look is built from the received strings alone, and the cached strings are left untouched.
  characterEquiper->EquipSkin(_customizeCharacter->LoadSkinSync(accessories, skin));
}

const bool CustomizeCharacter::registered = Engine::TypeBuilder<CustomizeCharacter>("CustomizeCharacter")
                                                .Base<Engine::Behaviour>()
                                                .Field("characterEquipData", &CustomizeCharacter::characterEquipData)
                                                .Done();

}  // namespace Game::Scripts::Level
