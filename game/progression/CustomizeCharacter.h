#pragma once
// CustomizeCharacter: the look of a networked character in a level. The local player's
// character (and any character outside a room) puts on the saved look; in a room it sends that
// look, as the two skin strings, to the other players with the remote procedure "EquipSync"
// (accessory string, skin string), and again to each player who joins later. A copy of another
// player's character waits for that message and puts on what it carries; the receiving
// player's own saved look is never touched.
//
// Only the owner of a character may dress its copies: a received "EquipSync" from any other
// sender, or one aimed at the local player's own character, is logged and dropped, so no peer
// can re-dress someone else's character (one's own included).
//
// The equip slots are set on the template (unset: those on the character's own object). The
// strings sent are those of the look put on at start; a look changed later in the level
// is not sent again.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/net/PropertyValue.h"
#include "game/progression/CharacterEquipData.h"
#include "game/progression/CharacterEquiper.h"
#include "game/progression/ICustomizeCharacterService.h"

namespace Engine::Net {
class NetworkClient;
class NetworkView;
struct NetworkPlayer;
struct RpcInfo;
}  // namespace Engine::Net

namespace Game::Scripts::Level {

class CustomizeCharacter : public Engine::Behaviour {
 public:
  static constexpr const char* kEquipSyncRpc = "EquipSync";

  void Construct(std::shared_ptr<Infrastructure::ICustomizeCharacterService> customizeCharacter);
  // Puts on the saved look and, for the local player's character in a room, sends it.
  void EquipCharacter();
  // Puts on a look received as skin strings (the sender was checked on arrival).
  void EquipSync(const std::string& accessories, const std::string& skin);

  const std::string& CachedAccessories() const { return _cashedAcessory; }
  const std::string& CachedItems() const { return _cashedItems; }
  CustomizeCharacterSystem::CharacterEquipData* GetCharacterEquipData() const { return characterEquipData.Get(); }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Net::NetworkView* View() const;
  bool InRoom() const;
  bool OwnedLocally() const;
  void InjectIfNeeded();
  void ReceiveEquipSync(const Engine::Net::PropertyArray& arguments, const Engine::Net::RpcInfo& info);
  void PlayerEntered(const Engine::Net::NetworkPlayer& player);

  Engine::Ref<CustomizeCharacterSystem::CharacterEquipData> characterEquipData;
  std::unique_ptr<CustomizeCharacterSystem::CharacterEquiper> characterEquiper;
  std::shared_ptr<Infrastructure::ICustomizeCharacterService> _customizeCharacter;
  std::string _cashedAcessory;
  std::string _cashedItems;
  Engine::Net::NetworkClient* _listenedClient = nullptr;  // whose PlayerEntered this listens to
  Engine::Delegate<void(const Engine::Net::NetworkPlayer&)> _playerEnteredHandler;
};

}  // namespace Game::Scripts::Level
