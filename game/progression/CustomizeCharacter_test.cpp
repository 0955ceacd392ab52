/*
 * Runs several network clients in one process against one embedded server and checks how a
 * character's look travels between them. InRoom connects a client and enters the room, Spawn makes
 * that player's character, and CopyOn with Shown reads what another client sees of it. Messages
 * arrive only while frames are stepped, so the tests wait with Pump for something visible before
 * they compare looks. To show that something did not happen, they first wait for proof that the
 * message was handled.
 */
#include "game/progression/CustomizeCharacter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/di/ProjectContext.h"
#include "engine/net/EmbeddedServer.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkView.h"
#include "engine/scene/PlayerPrefs.h"
#include "game/progression/CustomizeCharacterService.h"
#include "game/progression/LookTestWorld.h"
#include "game/shell/DataProvider.h"
#include "game/shell/IStaticDataService.h"

namespace Game::Scripts::Level {
namespace {

using CustomizeCharacterSystem::CharacterCustomizeItemType;
using CustomizeCharacterSystem::CharacterEquipData;
using Engine::PlayerPrefs;
using Engine::Net::NetworkClient;
using Engine::Net::NetworkView;
using Kind = CharacterCustomizeItemType;

// Gives the look service its catalogue without any loading; the service never asks for Configs, so
// null will do.
class FixedStaticData : public Infrastructure::IStaticDataService {
 public:
  explicit FixedStaticData(std::shared_ptr<Infrastructure::DataProvider> data) : _data(std::move(data)) {}
  std::shared_ptr<Infrastructure::ConfigsProvider> Configs() const override { return nullptr; }
  std::shared_ptr<Infrastructure::DataProvider> Data() const override { return _data; }
  Engine::Task<> LoadAll() override { co_return; }

 private:
  std::shared_ptr<Infrastructure::DataProvider> _data;
};

// Players of one process share one preference store, so each test saves the look a character
// is to start with just before that character is made. Characters are the look tests' dummy
// with a network view; the copies of other players' characters get the look service from the
// project's container, as in the game.
class LookSync : public CustomizeCharacterSystem::Testing::LookTestWorld {
 protected:
  LookSync() {
    auto data = std::make_shared<Infrastructure::DataProvider>();
    data->CustomizeCharacterDatabase = Catalogue();
    service = std::make_shared<Infrastructure::CustomizeCharacterService>(std::make_shared<FixedStaticData>(data));
    // The binding is made before any client exists, because a copy can appear, and need the
    // service, during any later Pump.
    Engine::ProjectContext::Get()
        .Container()
        .Bind<Infrastructure::ICustomizeCharacterService, Infrastructure::CustomizeCharacterService>()
        .FromInstance(service);
    Engine::Net::ServerOptions options;
    options.bindAddress = "127.0.0.1";
    // Port 0 lets the system choose a free port, so test runs side by side do not collide. Client
    // reads the chosen one back through Port.
    options.port = 0;
    EXPECT_TRUE(server.Start(std::move(options)));
  }
  // Clients leave here while the server is still up, since the members are destroyed only after
  // this body has run.
  ~LookSync() override {
    for (auto& client : clients) client->Disconnect();
  }

  NetworkClient& Client(const std::string& nickname) {
    Engine::Net::NetworkSettings settings;
    // The region leads to the fixture's server, and with StartEmbeddedServer off a client starts
    // none of its own, so the clients can meet in one room.
    settings.RegionAddresses["eu"] = "127.0.0.1:" + std::to_string(server.Port());
    settings.StartEmbeddedServer = false;
    // Each client sits behind its own pointer, so references handed out earlier stay valid when
    // the vector grows.
    clients.push_back(std::make_unique<NetworkClient>(settings));
    NetworkClient& client = *clients.back();
    client.SetNickName(nickname);
    // The name and pose are ignored: whatever is instantiated through this client becomes a dummy
    // with a view and a CustomizeCharacter. The hook captures the fixture, so it must not run
    // after the fixture is gone.
    client.SetInstantiateHook([this](const std::string&, Engine::Vector3, Engine::Quaternion) {
      CharacterEquipData& dummy = MakeDummy();
      dummy.GetGameObject()->AddComponent<NetworkView>();
      dummy.GetGameObject()->AddComponent<CustomizeCharacter>();
      return dummy.GetGameObject();
    });
    return client;
  }
  NetworkClient& InRoom(const std::string& nickname, bool create) {
    NetworkClient& client = Client(nickname);
    EXPECT_TRUE(client.ConnectUsingSettings());
    // Connecting and entering a room both finish only after further frames, so each is awaited
    // before the next step. The nickname in the message tells which client did not get there.
    EXPECT_TRUE(Pump([&] { return client.IsConnectedAndReady(); })) << nickname;
    if (create) client.CreateRoom("Tower");
    else client.JoinRoom("Tower");
    EXPECT_TRUE(Pump([&] { return client.InRoom(); })) << nickname;
    return client;
  }
  // The local player's character, injected the way the game factory makes it.
  CustomizeCharacter& Spawn(NetworkClient& client) {
    Engine::GameObject* object = Engine::ProjectContext::Get().Container().InstantiateInjected(
        [&] { return client.Instantiate("Player", Engine::Vector3(0), Engine::IdentityRotation()); });
    return *object->GetComponent<CustomizeCharacter>();
  }
  // A character and its copies share one view id, which is how the copy is found. The copy must
  // already exist on that client, so tests first Pump until FindView finds the id.
  static CharacterEquipData& CopyOn(NetworkClient& client, const CustomizeCharacter& character) {
    return *client.FindView(character.GetComponent<NetworkView>()->ViewId())->GetComponent<CharacterEquipData>();
  }
  // An empty slot reads as "none", so tests can compare plain names. The kind must be one kept in
  // an object container, such as Hair or Headdress, not a material such as HairColor.
  static std::string Shown(const CharacterEquipData& character, Kind kind) {
    auto* shown = character.ObjectContainerOf(kind)->CurrentItemObject();
    return shown ? shown->CustomizeItemData()->Name() : "none";
  }
  // Steps frames until the condition holds; false after `seconds` of real time (the server
  // answers in real time).
  bool Pump(const std::function<bool()>& condition, double seconds = 5) {
    // The steady clock is used because changes to the system time do not move it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the deadline, so one that already holds succeeds without
    // stepping a frame.
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      _world.runtime().Step();
      // Gives other threads a turn between frames instead of stepping without a pause.
      std::this_thread::yield();
    }
    return true;
  }
  // Waits for nothing from the server, so it fits effects within one client, such as a new
  // character starting, and short periods in which nothing more should change.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) _world.runtime().Step();
  }

  std::shared_ptr<Infrastructure::CustomizeCharacterService> service;
  Engine::Net::EmbeddedServer server;
  // Declared last and so destroyed first, while the server and the look service still exist.
  std::vector<std::unique_ptr<NetworkClient>> clients;
};

TEST_F(LookSync, OutsideARoomAndInTheOfflineRoomTheCharacterWearsTheSavedLookAndSendsNothing) {
  PlayerPrefs::SetInt("CustomizeItem_Hair", 2);
  // This dummy has no network view and was not made by the container, so it is handed the service
  // directly through Construct.
  CharacterEquipData& plain = MakeDummy();
  plain.GetGameObject()->AddComponent<CustomizeCharacter>()->Construct(service);
  Frames(1);
  EXPECT_EQ(Shown(plain, Kind::Hair), "Hair_2");

  NetworkClient& solo = Client("Solo");
  // Offline mode needs no server, so the room is there as soon as CreateRoom returns and no Pump
  // is needed.
  solo.SetOfflineMode(true);
  ASSERT_TRUE(solo.CreateRoom("Alone"));
  ASSERT_TRUE(solo.InRoom());
  PlayerPrefs::SetInt("CustomizeItem_Headdress", 1);
  CustomizeCharacter& mine = Spawn(solo);
  Frames(2);
  EXPECT_EQ(Shown(*mine.GetCharacterEquipData(), Kind::Headdress), "Headdress_1");
  // Hair:2 was saved at the start and Headdress:1 just before Spawn. HairColor:1 and Neck:-1 are
  // defaults stored by the first character's load; without that earlier load they would be missing
  // here, since a load lists only what it found saved.
  EXPECT_EQ(mine.CachedItems(), "Hair:2;Headdress:1;HairColor:1;");
  EXPECT_EQ(mine.CachedAccessories(), "Neck:-1;");
  EXPECT_EQ(_log.Errors(), std::vector<std::string>{});
}

TEST_F(LookSync, EachPlayerSeesTheOthersLookALateJoinerToo) {
  NetworkClient& ann = InRoom("Ann", true);
  PlayerPrefs::SetInt("CustomizeItem_Hair", 2);
  CustomizeCharacter& annCharacter = Spawn(ann);
  Frames(2);  // Ann's character has started and sent its look to nobody yet

  NetworkClient& bob = InRoom("Bob", false);
  // There are two waits because the copy and its look come separately: CopyOn needs the view to
  // exist, and the hair shows only once the look message has been applied.
  ASSERT_TRUE(Pump([&] { return bob.FindView(annCharacter.GetComponent<NetworkView>()->ViewId()); }));
  CharacterEquipData& annOnBob = CopyOn(bob, annCharacter);
  ASSERT_TRUE(Pump([&] { return Shown(annOnBob, Kind::Hair) == "Hair_2"; })) << "the newcomer is sent the look";

  // Bob's own saved look (the store is shared here): a top hat instead.
  PlayerPrefs::SetInt("CustomizeItem_Hair", 1);
  PlayerPrefs::SetInt("CustomizeItem_Headdress", 1);
  CustomizeCharacter& bobCharacter = Spawn(bob);
  ASSERT_TRUE(Pump([&] { return ann.FindView(bobCharacter.GetComponent<NetworkView>()->ViewId()); }));
  CharacterEquipData& bobOnAnn = CopyOn(ann, bobCharacter);
  ASSERT_TRUE(Pump([&] { return Shown(bobOnAnn, Kind::Headdress) == "Headdress_1"; }));
  EXPECT_EQ(Shown(bobOnAnn, Kind::Hair), "none") << "the top hat takes the hair off";
  // The shared store now holds Hair 1, so a character dressed again from it would show Hair_1.
  // Hair_2 here and on Bob's copy shows that Bob's arrival changed neither.
  EXPECT_EQ(Shown(*annCharacter.GetCharacterEquipData(), Kind::Hair), "Hair_2") << "Ann's own look stays";
  EXPECT_EQ(Shown(annOnBob, Kind::Hair), "Hair_2");
  EXPECT_EQ(PlayerPrefs::GetInt("CustomizeItem_Hair"), 1) << "a received look is never saved";
}

TEST_F(LookSync, OnlyACharactersOwnerDressesItsCopies) {
  NetworkClient& ann = InRoom("Ann", true);
  PlayerPrefs::SetInt("CustomizeItem_Hair", 2);
  CustomizeCharacter& annCharacter = Spawn(ann);
  Frames(2);
  NetworkClient& bob = InRoom("Bob", false);
  NetworkClient& cid = InRoom("Cid", false);
  const int viewId = annCharacter.GetComponent<NetworkView>()->ViewId();
  // FindView stands first in the condition because CopyOn may be called only once the copy exists.
  // Both copies must wear Hair_2 before the forged message is sent, or the later checks would
  // prove nothing.
  ASSERT_TRUE(Pump([&] { return cid.FindView(viewId) && Shown(CopyOn(cid, annCharacter), Kind::Hair) == "Hair_2"; }));
  ASSERT_TRUE(Pump([&] { return bob.FindView(viewId) && Shown(CopyOn(bob, annCharacter), Kind::Hair) == "Hair_2"; }));

  // Bob forges Ann's look message on his copy of her character: a top hat for everyone.
  bob.FindView(viewId)->Rpc(CustomizeCharacter::kEquipSyncRpc, Engine::Net::RpcTarget::Others,
                            {Engine::Net::PropertyValue(""), Engine::Net::PropertyValue("Headdress:1;")});
  // The message goes to the others, so Ann and Cid each receive it and two warnings are due.
  // Waiting for them shows that it arrived, so the unchanged looks below mean it was refused and
  // not merely late.
  ASSERT_TRUE(Pump([&] { return _log.Count(Engine::LogType::Warning) >= 2; })) << "both receivers drop it";
  // A few more frames let a look that was applied after all become visible.
  Frames(5);
  EXPECT_EQ(Shown(*annCharacter.GetCharacterEquipData(), Kind::Headdress), "none") << "Ann's own character";
  EXPECT_EQ(Shown(*annCharacter.GetCharacterEquipData(), Kind::Hair), "Hair_2");
  EXPECT_EQ(Shown(CopyOn(cid, annCharacter), Kind::Headdress), "none") << "Cid's copy of Ann's character";
  EXPECT_EQ(Shown(CopyOn(cid, annCharacter), Kind::Hair), "Hair_2");
  EXPECT_TRUE(_log.Contains("dropped an EquipSync for view " + std::to_string(viewId) + " from player " +
                            std::to_string(bob.LocalActorNumber())));
  // This wording can come only from Ann's client, the one receiver for which the character is its
  // own.
  EXPECT_TRUE(_log.Contains("(it is this player's own character)"));
}

TEST_F(LookSync, ACopyDressesFromItsOwnersFirstMessageBeforeItWasEverInjected) {
  // A copy as the network client makes it: no container, a view owned by player 7, and the
  // look message arriving before the copy's first frame.
  NetworkClient& client = Client("Viewer");
  CharacterEquipData& copy = MakeDummy();
  auto* view = copy.GetGameObject()->AddComponent<NetworkView>();
  copy.GetGameObject()->AddComponent<CustomizeCharacter>();
  // No frame is stepped from here to the end, so the messages below reach a component that has not
  // started and must find its look service by itself.
  view->Setup(&client, 7001, 7, "Player");
  // clang-format off
  struct Row { int sender; const char* skin; const char* hair; };
  // The rows act on the same copy in turn: player 8 leaves it bare, player 7 dresses it in Hair_2,
  // and the second message from player 8 must not change that to Hair_1.
  const std::vector<Row> rows = {
      {8, "Hair:2;", "none"},    // not the owner: dropped
      {7, "Hair:2;", "Hair_2"},  // the owner
      {8, "Hair:1;", "Hair_2"},
  };
  // clang-format on
  for (const Row& row : rows) {
    // The call returns true for dropped messages too, since it only tells that a handler was
    // reached. Whether the look was accepted shows in the hair.
    ASSERT_TRUE(view->InvokeRpc(CustomizeCharacter::kEquipSyncRpc,
                                {Engine::Net::PropertyValue(""), Engine::Net::PropertyValue(row.skin)}, row.sender));
    EXPECT_EQ(Shown(copy, Kind::Hair), row.hair) << "from player " << row.sender << ": " << row.skin;
  }
  EXPECT_FALSE(PlayerPrefs::HasKey("CustomizeItem_Hair")) << "a received look is never saved";
  // The view was tied to the client by hand through Setup, so it is released by hand before the
  // fixture is taken down.
  view->Detach();
}

}  // namespace
}  // namespace Game::Scripts::Level
