#pragma once
// The rooms menu's tests' world: the shipped menu template, UI skin and text tables in a menu
// scene with an event system, over a rooms service whose client may reach a room server on a
// free loopback port. Included only by *_test.cpp files.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "audio/game/ISceneLoaderService.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SignalBus.h"
#include "engine/net/EmbeddedServer.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkSession.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIAutomation.h"
#include "game/gameplay/IChooseNameService.h"
#include "game/multiplayer/NetServicesProvider.h"
#include "game/multiplayer/RoomsSelectionMenuConstructor.h"
#include "game/multiplayer/UnreachableServer.h"
#include "game/shell/IFadeService.h"
#include "game/shell/ITimeTrackService.h"
#include "game/shell/TimeTrackCompletedSignal.h"

namespace Game::Scripts::Menu::RoomsSelection::Testing {

namespace fs = std::filesystem;

// Object paths in the menu template, each built on its parent. A row is found under kRows by its
// room's name, as in kRows + "/Vault/Join".
inline const std::string kMenu = "RoomsSelectionMenu/Menu";
inline const std::string kList = kMenu + "/RoomsList";
inline const std::string kRows = kList + "/Scroll/Viewport/Content";
inline const std::string kForm = kMenu + "/Creation";
inline const std::string kPrompt = kMenu + "/PasswordWindow/Panel/Frame";

// Keeps the service's scene changes from happening, so the menu stays loaded unless a test loads
// another scene itself. Only the networked switch is counted.
class NoSwitches final : public Infrastructure::ISceneLoaderService {
 public:
  void AddOnSwitchToScene(SwitchToSceneHandler) override {}
  void RemoveOnSwitchToScene(const SwitchToSceneHandler&) override {}
  std::int32_t GetCountSwitchScene() override { return 0; }
  void SwitchToScene(ORBEX::Scenes) override {}
  void SwitchToSceneWithNet() override { ++netSwitches; }
  void RestartScene() override {}
  std::int32_t GetSessionCountSwitchScene() override { return 0; }
  int netSwitches = 0;
};

// Reports no cooldown and no passed time, so no timer holds anything back.
class NoTimers final : public Infrastructure::ITimeTrackService {
 public:
  void InitOrAddTimer(const std::string&, TimeSpan, bool) override {}
  bool CheckCooldown(const std::string&, TimeSpan) override { return false; }
  void RefreshTime(const std::string&, TimeSpan) override {}
  void Remove(const std::string&) override {}
  TimeSpan GetPassedTime(const std::string&) override { return TimeSpan::zero(); }
  void ResetTimer(const std::string&, TimeSpan) override {}
};

// Show completes as soon as it is awaited, so code that waits for the fade goes on without extra
// frames.
class NoFade final : public Infrastructure::IFadeService {
 public:
  Engine::Task<> Show() override { co_return; }
  void Hide() override {}
};

// Returns whatever name holds at the time of the call; a test that wants another nickname sets it
// before opening the menu.
class FixedName final : public Infrastructure::IChooseNameService {
 public:
  std::string GetName() override { return name; }
  void ShowNamePanel() override {}
  void AddOnNameChoose(NameHandler) override {}
  void RemoveOnNameChoose(const NameHandler&) override {}
  std::string name = "Alice";
};

class RoomsMenuFixture : public ::testing::Test {
 public:
  static Engine::RuntimeOptions Options() {
    Engine::RuntimeOptions options;
    // Runs without a window. The fixed screen size below keeps the layout, and with it the click
    // positions, the same on every machine.
    options.application.headless = true;
    options.application.screenWidth = 1280;
    options.application.screenHeight = 720;
    return options;
  }

  // The files are copied into the test's own data folder, so tests run on the real template and
  // texts without writing to the source tree.
  RoomsMenuFixture() : world(Options()) {
    const fs::path shipped = fs::path(TC_SOURCE_DIR) / "data" / "resources";
    for (const char* folder : {"Prefabs/UI", "UI", "LanguageText"}) {
      fs::create_directories(world.DataDir() / "resources" / folder);
      fs::copy(shipped / folder, world.DataDir() / "resources" / folder,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    world.WriteData("scenes/Menu.json", R"({"objects": [
      {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
      {"template": "Prefabs/UI/RoomsSelectionMenu"}]})");
  }

  // The session holds a plain pointer to the client, so it is cleared first. The client then
  // disconnects while the server, a member destroyed later, is still there.
  ~RoomsMenuFixture() override {
    Engine::Net::NetworkSession::Current().Use(nullptr);
    if (client) client->Disconnect();
  }

  // The client points at a room server started here, or (without one) at a closed port.
  void SetUpMenu(bool withServer) {
    Engine::Net::NetworkSettings settings;
    // The client must not start a server of its own; otherwise the case without a server would
    // find one.
    settings.StartEmbeddedServer = false;
    if (withServer) {
      Engine::Net::ServerOptions options;
      options.bindAddress = "127.0.0.1";
      // Port 0 lets the system choose a free port, so parallel test runs do not collide. Address
      // reads the chosen port after the start.
      options.port = 0;
      ASSERT_TRUE(server.Start(std::move(options)));
    }
    settings.RegionAddresses["eu"] = Address(withServer);
    settings.FixedRegion = "eu";
    client = std::make_unique<Engine::Net::NetworkClient>(settings);
    // The session and the bindings below have to be in place before the scene loads, because the
    // menu is built from them.
    Engine::Net::NetworkSession::Current().Use(client.get());
    bus->DeclareSignal<Infrastructure::Signals::TimeTrackCompletedSignal>();
    provider = std::make_shared<CustomNet::NetServicesProvider>(scenes, std::make_shared<NoTimers>(), bus,
                                                                std::make_shared<NoFade>());
    Engine::DiContainer& container = Engine::ProjectContext::Get().Container();
    container.Bind<CustomNet::NetServicesProvider>().FromInstance(provider);
    container.Bind<Infrastructure::IChooseNameService, FixedName>().FromInstance(names);
    Engine::ProjectContext::Get().Build();
    // A failed ASSERT leaves only SetUpMenu, not the calling test, so controller can still be null
    // afterwards.
    ASSERT_NE(Engine::SceneManager::LoadSceneNow("Menu"), nullptr);
    world.runtime().Step();
    auto* constructor = world.runtime().FindObjectOfType<RoomsSelectionMenuConstructor>(true);
    ASSERT_NE(constructor, nullptr);
    controller = constructor->Controller();
    ASSERT_NE(controller, nullptr);
    // Counts how often the screen is handed back, so a test can tell one return from a repeated
    // one.
    controller->OnReturnToGameModeSelection().Add([this] { ++returns; });
  }

  // With a server the address is valid only after server.Start, since the port is not known
  // earlier.
  std::string Address(bool withServer) const {
    return withServer ? "127.0.0.1:" + std::to_string(server.Port()) : Game::Testing::kUnreachableServer;
  }

  // Another player on the same server, connected straight through the engine's client.
  Engine::Net::NetworkClient& OtherPlayer(const std::string& nickname) {
    Engine::Net::NetworkSettings settings;
    settings.RegionAddresses["eu"] = Address(true);
    settings.StartEmbeddedServer = false;
    others.push_back(std::make_unique<Engine::Net::NetworkClient>(settings));
    others.back()->SetNickName(nickname);
    // EXPECT is used because ASSERT needs a function that returns void, and this one returns a
    // reference.
    EXPECT_TRUE(others.back()->ConnectUsingSettings());
    EXPECT_TRUE(Pump([&] { return others.back()->IsConnectedAndReady(); }));
    return *others.back();
  }

  // Steps frames until the condition holds, for at most `seconds` of real time (the server
  // answers on its own thread).
  bool Pump(const std::function<bool()>& condition, double seconds = 5) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the first frame, so one that already holds costs no step and
    // no game time.
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      world.runtime().Step();
      std::this_thread::yield();
    }
    return true;
  }

  // Plays queued clicks and typing to their end.
  void Settle() {
    // One frame runs before the queue is checked and one after it is empty, so the effects of the
    // last input are in place when the caller looks.
    world.runtime().Step();
    while (Engine::UI::UIAutomation::HasPendingInput()) world.runtime().Step();
    world.runtime().Step();
  }
  void Click(const std::string& path) {
    ASSERT_TRUE(Engine::UI::UIAutomation::Click(path)) << LastError();
    Settle();
  }
  void Type(const std::string& path, const std::string& text) {
    ASSERT_TRUE(Engine::UI::UIAutomation::Type(path, text)) << LastError();
    Settle();
  }
  // Gives a failed click or typing the latest logged error as its explanation.
  std::string LastError() const {
    const std::vector<std::string> errors = log.Errors();
    return errors.empty() ? "no error was logged" : errors.back();
  }
  // A missing object counts as not shown, the same as an inactive one or one under an inactive
  // parent.
  bool Shown(const std::string& path) const {
    Engine::GameObject* object = Engine::UI::UIAutomation::FindObject(path);
    return object && object->ActiveInHierarchy();
  }
  std::string TextAt(const std::string& path) const {
    std::string text;
    Engine::UI::UIAutomation::ReadText(path, text);
    return text;
  }
  // False as well when the object is missing or has no Selectable.
  bool Interactable(const std::string& path) const {
    Engine::GameObject* object = Engine::UI::UIAutomation::FindObject(path);
    auto* selectable = object ? object->GetComponent<Engine::UI::Selectable>() : nullptr;
    return selectable && selectable->IsInteractable();
  }

  // The lobby's list as the service pushes it, past its 10 s gate.
  void Push(std::vector<Engine::Net::RoomInfo> rooms) {
    provider->OnRoomListUpdate(rooms);
    // The first call delivers the list and this one passes it on at once, instead of after the
    // gate's wait.
    provider->OnUrgentRoomListUpdate();
    world.runtime().Step();
  }

  // Members are destroyed in reverse order, so the world goes last, and the clients go before the
  // server they talk to.
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  Engine::Net::EmbeddedServer server;
  std::unique_ptr<Engine::Net::NetworkClient> client;
  // Each client has its own allocation, so a reference returned by OtherPlayer stays valid when
  // the vector grows.
  std::vector<std::unique_ptr<Engine::Net::NetworkClient>> others;
  std::shared_ptr<NoSwitches> scenes = std::make_shared<NoSwitches>();
  std::shared_ptr<Engine::SignalBus> bus = std::make_shared<Engine::SignalBus>();
  std::shared_ptr<FixedName> names = std::make_shared<FixedName>();
  std::shared_ptr<CustomNet::NetServicesProvider> provider;
  // Not owned here: it comes from the scene's constructor component and must not be used once that
  // scene is gone.
  RoomSelectionMenuController* controller = nullptr;
  int returns = 0;
};

}  // namespace Game::Scripts::Menu::RoomsSelection::Testing
