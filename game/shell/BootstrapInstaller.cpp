/*
 * Composes the game: it fills the project container with the bindings of its services, builds it,
 * and then starts the state machine. Install creates the installer and runs the binding table, and
 * Initialize follows as the installer's own initialise step. The installer is itself bound as the
 * coroutine runner, so services that are not components can run routines on an object it keeps
 * across scene loads. The order matters throughout: signals are declared before the build, and the
 * state machine receives its factory before it enters a state.
 */
#include "game/shell/BootstrapInstaller.h"

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SignalBus.h"
#include "game/gameplay/AdaptiveCameraLookService.h"
#include "game/gameplay/AdaptiveInputService.h"
#include "game/gameplay/CameraControllerService.h"
#include "game/gameplay/CharacterService.h"
#include "game/gameplay/CheckpointService.h"
#include "game/gameplay/ChooseNameService.h"
#include "game/gameplay/RateMeService.h"
#include "game/gameplay/SettingService.h"
#include "game/multiplayer/NetServicesProvider.h"
#include "game/progression/BrainrotService.h"
#include "game/progression/ChestService.h"
#include "game/progression/CustomizeCharacterService.h"
#include "game/progression/DailyRewardService.h"
#include "game/progression/InventoryService.h"
#include "game/progression/LevelService.h"
#include "game/progression/RandomService.h"
#include "game/progression/UpdateInventorySignal.h"
#include "game/shell/AdBreakService.h"
#include "game/shell/AssetProvider.h"
#include "game/shell/BootstrapState.h"
#include "game/shell/FactoryContainer.h"
#include "game/shell/FadeService.h"
#include "game/shell/GameFactory.h"
#include "game/shell/GameStateMachine.h"
#include "game/shell/PlayTimeService.h"
#include "game/shell/ProgressService.h"
#include "game/shell/SaveLoadService.h"
#include "game/shell/SceneLoaderService.h"
#include "game/shell/SendAnalyticsService.h"
#include "game/shell/StateFactory.h"
#include "game/shell/StaticDataService.h"
#include "game/shell/TimeTrackCompletedSignal.h"
#include "game/shell/TimeTrackService.h"
#include "game/shell/UiFactory.h"
#include "game/shell/WindowService.h"

namespace Game::Scripts::Infrastructure::Installers {

using namespace Engine;
using CustomNet::INetLevelLoader;
using CustomNet::NetServicesProvider;
using Factories::IFactoryContainer;
using Factories::IStateFactory;
using Factories::IUiFactory;
using Factories::Game::IGameFactory;
using RootComposition::ICoroutineRunner;
using States::IGameStateMachine;

namespace {

// The installer's own object: routines of plain services run on it across scene loads.
class RoutineHost final : public Behaviour {
 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
};

}  // namespace

void BootstrapInstaller::Install() {
  ProjectContext& context = ProjectContext::Get();
  // Makes a repeated Install harmless to the running game: the second call logs a warning and
  // leaves without creating another installer or touching a binding.
  if (context.Container().IsBuilt()) {
    Log::Warning("BootstrapInstaller: the project container is already built; the game's bindings stay as they are");
    return;
  }
  // The installer has to be owned by a shared pointer, because InstallBindings calls
  // shared_from_this() to bind it; on an object without such an owner that call throws. After this
  // function returns, the pointer given to the container in row 1 is what still refers to it.
  auto installer = std::make_shared<BootstrapInstaller>();
  installer->InstallBindings(context.Container());
  // The build follows the whole table, so rows can depend on each other whatever their position.
  context.Build();
}

// The binding table, in its order. Rows whose service comes with a later part of the game
// keep their place here as a comment, so the order of the container's steps stays the
// table's when they are bound.
void BootstrapInstaller::InstallBindings(DiContainer& container) {
  // Kept as a plain pointer because Initialize resolves services through it after this function
  // has returned. The installer does not own the container, which therefore has to be alive
  // whenever Initialize runs.
  _container = &container;
  // The bus goes in before the table, since several rows take it as an argument and the end of
  // this function resolves it. Otherwise a row may name a service bound further down: row 3 takes
  // IPlayerProgressService, which is bound only in row 11. That works because rows merely describe
  // how to build a service, so nothing that a row creates may be resolved between them.
  SignalBus::InstallInto(container);

  // --- infrastructure ---
  // 1: the installer itself, first, so its initialise step runs before every service's.
  container.BindInterfacesTo<BootstrapInstaller, IInitializable, ICoroutineRunner>().FromInstance(shared_from_this());
  // 2: the networking service's entry: rooms, lobby, connection, and level loads on this client.
  container
      .BindInterfacesAndSelfTo<NetServicesProvider, INetLevelLoader, CustomNet::INetConnectionService,
                               CustomNet::IRoomCallbacksService, CustomNet::INetFaillsService,
                               CustomNet::IRoomsListService>()
      .WithArguments<ISceneLoaderService, ITimeTrackService, SignalBus, IFadeService>()
      .NonLazy();
  // 3
  container.BindInterfacesAndSelfTo<TimeTrackService, ITimeTrackService>()
      .WithArguments<IPlayerProgressService, ICoroutineRunner, SignalBus>()
      .NonLazy();
  // 4
  container.BindInterfacesAndSelfTo<AdBreakService, IAdBreakService>()
      .WithArguments<ITimeTrackService, IUiFactory, SignalBus>()
      .NonLazy();
  // 5
  container.BindInterfacesAndSelfTo<RateMeService, IRateMeService>()
      .WithArguments<IPlayerProgressService, ITimeTrackService, ISaveLoadService, IInputService, IUiFactory,
                     IWindowService, SignalBus>()
      .NonLazy();
  // 6
  container.BindInterfacesAndSelfTo<FadeService, IFadeService>().WithArguments<IAssetProvider>().NonLazy();
  // 7
  container.BindInterfacesAndSelfTo<PlayTimeService, IPlayTimeService>()
      .WithArguments<IPlayerProgressService, ISaveLoadService>()
      .NonLazy();
  // 8
  container.Bind<IStateFactory, Factories::StateFactory>()
      .WithArguments<IGameStateMachine, ISaveLoadService, IPlayerProgressService, IFactoryContainer, IStaticDataService,
                     IUiFactory, IGameFactory, IFadeService, INetLevelLoader, ISceneLoaderService>();
  // 9
  container.Bind<IGameStateMachine, States::GameStateMachine>();
  // 10
  container.Bind<ISaveLoadService, SaveLoadService>().WithArguments<IFactoryContainer, IPlayerProgressService>();
  // 11
  container.Bind<IPlayerProgressService, ProgressService>();
  // 12
  container.Bind<ISceneLoaderService, SceneLoaderService>()
      .WithArguments<IGameStateMachine, IPlayerProgressService, IFadeService>();
  // 13
  container.Bind<IRandomService, RandomService>();
  // 14
  container.Bind<ISendAnalyticsService, SendAnalyticsService>();

  // --- assets ---
  // 15
  container.Bind<IAssetProvider, AssetProvider>().WithArguments<DiContainer>();
  // 16
  container.Bind<IStaticDataService, StaticDataService>().WithArguments<IAssetProvider>();

  // --- input ---
  // The keys of both the input and the camera look, read once.
  auto keyMap = std::make_shared<InputKeyMap>(InputKeyMap::Load(InputKeyMap::DefaultPath()));
  // 17
  container.BindInterfacesAndSelfTo<MobileInputSource, IInputSource, IMobileInputFeeder>();
  // 18
  container.BindInterfacesAndSelfTo<StandaloneInputSource, IInputSource>().FromFactory(
      [keyMap](DiContainer&) { return std::make_shared<StandaloneInputSource>(*keyMap); });
  // 19
  container.BindInterfacesAndSelfTo<AdaptiveInputService, IInputService>()
      .WithArguments<MobileInputSource, StandaloneInputSource>();
  // 20
  container.BindInterfacesAndSelfTo<AdaptiveCameraLookService, ICameraLookService>()
      .FromFactory([keyMap](DiContainer& c) {
        // This factory runs when the look service is created, not while the row is read, so the
        // settings binding in row 26 can be in place by then. The result of TryResolve is not
        // checked and the pointer starts out null, so the look service has to accept missing
        // settings. Static data is mandatory and goes through Resolve instead.
        std::shared_ptr<ISettingService> settings;
        c.TryResolve(settings);
        return std::make_shared<AdaptiveCameraLookService>(c.Resolve<IStaticDataService>(), settings, *keyMap);
      })
      .NonLazy();
  // 21
  container.Bind<ICameraControllerService, CameraControllerService>().WithArguments<ISceneLoaderService>();
  // 22
  container.Bind<IWindowService, WindowService>().WithArguments<ISceneLoaderService>();

  // --- factories ---
  // 23
  container.Bind<IFactoryContainer, Factories::FactoryContainer>();
  // 24
  container.Bind<IUiFactory, Factories::UiFactory>().WithArguments<IAssetProvider, IWindowService>();
  // 25
  container.Bind<IGameFactory, Factories::Game::GameFactory>().WithArguments<ICharacterService, IAssetProvider>();

  // --- gameplay, all at once ---
  // 26
  container.BindInterfacesAndSelfTo<SettingService, ISettingService>()
      .WithArguments<IPlayerProgressService, ISaveLoadService, IInputService, IUiFactory>()
      .NonLazy();
  // 27
  container.BindInterfacesAndSelfTo<LevelService, ILevelService>()
      .WithArguments<IPlayerProgressService, IStaticDataService, ISaveLoadService>()
      .NonLazy();
  // 28
  container.BindInterfacesAndSelfTo<CheckpointService, ICheckpointService>()
      .WithArguments<IPlayerProgressService, ISaveLoadService, ICharacterService>()
      .NonLazy();
  // 29
  container.BindInterfacesAndSelfTo<InventoryService, IInventoryService>()
      .WithArguments<IPlayerProgressService, IStaticDataService, ISaveLoadService, IInputService, IUiFactory,
                     SignalBus>()
      .NonLazy();
  // 30
  container.BindInterfacesAndSelfTo<ChooseNameService, IChooseNameService>()
      .WithArguments<IPlayerProgressService, ISaveLoadService, IInputService, IUiFactory>()
      .NonLazy();
  // 31
  container.BindInterfacesAndSelfTo<ChestService, IChestService>()
      .WithArguments<ITimeTrackService, IInventoryService, IRandomService, ISaveLoadService, SignalBus>()
      .NonLazy();
  // 32
  container.BindInterfacesAndSelfTo<CharacterService, ICharacterService>().WithArguments<IUiFactory>().NonLazy();
  // 33
  container.BindInterfacesAndSelfTo<BrainrotService, IBrainrotService>()
      .WithArguments<IStaticDataService, IInventoryService>()
      .NonLazy();
  // 34
  container.Bind<ICustomizeCharacterService, CustomizeCharacterService>().WithArguments<IStaticDataService>();
  // 35: the progress-based daily reward; nothing in the game takes it yet
  container.BindInterfacesAndSelfTo<DailyRewardService, IDailyRewardService>()
      .WithArguments<IPlayerProgressService, IStaticDataService, ITimeTrackService, ISaveLoadService>()
      .NonLazy();

  // Both may be fired before anyone listens.
  auto bus = container.Resolve<SignalBus>();
  // Declared before Install builds the container, so services created by the build find both
  // signals already known to the bus. A new signal that may be fired without listeners belongs
  // here too.
  bus->DeclareSignal<Signals::UpdateInventorySignal>();
  bus->DeclareSignal<Signals::TimeTrackCompletedSignal>();
  // Applies to the whole application and not to a scene, so the screen stays awake in menus as
  // well as in play.
  Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
}

void BootstrapInstaller::Initialize() {
  // The state factory takes the state machine as an argument, so the machine cannot take the
  // factory in its own binding without a circle. Row 9 therefore builds the machine bare, and it
  // gets the factory here. This has to come before Enter, and both lines count on Resolve
  // returning the same machine.
  _container->Resolve<IGameStateMachine>()->Initialize(*_container->Resolve<IStateFactory>());
  // The first state is entered before the data assets are loaded below, so whatever it does
  // immediately on entry cannot count on static data being there.
  _container->Resolve<IGameStateMachine>()->Enter<States::BootstrapState>();
  // Completes inside the call: the data assets load at once, so later initialise steps find them.
  _container->Resolve<IStaticDataService>()->LoadAll().Forget();
  // LoadAll's task is not awaited or inspected, so this message says that the steps were started
  // in order and not how the load turned out.
  Log::Info("BootstrapInstaller: the game's composition root is initialised");
}

// Creates the host object on first request, so none exists until a service starts a routine; later
// calls reuse the same one.
Behaviour* BootstrapInstaller::Host() {
  if (!_host) {
    GameObject* object = GameObject::Create("[BootstrapInstaller]");
    // Without this the host would belong to the active scene, and the next scene load would
    // destroy it together with the routines running on it.
    Object::DontDestroyOnLoad(object);
    _host = object->AddComponent<RoutineHost>();
  }
  return _host.Get();
}

// The routine is moved to the host, which owns it from then on; the caller keeps only the handle,
// to be passed to StopCoroutine.
RoutineHandle BootstrapInstaller::StartCoroutine(Routine routine) { return Host()->StartRoutine(std::move(routine)); }

void BootstrapInstaller::StopCoroutine(const RoutineHandle& handle) {
  // Tests the field instead of calling Host(), so a stop request that comes before any routine was
  // started does nothing and creates no object.
  if (_host) _host->StopRoutine(handle);
}

}  // namespace Game::Scripts::Infrastructure::Installers
