#pragma once
// Runtime: the one engine instance of the process. It owns every scene and game object,
// runs the frame loop on a real or a virtual clock and holds the state behind the engine's
// static facades (Time, Random, Application, Screen), so a fresh Runtime is a fresh world.
//
// One frame, in order (Step()). Within a stage, handlers run in the order of their slots in
// engine/core/FrameOrder.h (shown as [order]):
//   Step
//   ├─ advance the clocks (virtual: a fixed delta; real: measured, capped)
//   ├─ main-thread posts
//   ├─ BeginFrame stage
//   │   ├─ [-1000] window events
//   │   ├─ [-500]  audio            sources advance by the last frame's time
//   │   ├─ [-100]  scene loading
//   │   ├─ [0]     network dispatch
//   │   └─ [100]   SDK callbacks
//   ├─ pending Start calls
//   ├─ fixed steps, as many as the accumulated scaled time asks (capped per frame)
//   │   ├─ FixedUpdate         components
//   │   ├─ Physics stage       each world: simulation step, then contact and trigger callbacks
//   │   │   ├─ [0]     physics 3D
//   │   │   └─ [100]   physics 2D
//   │   └─ routines waiting for the fixed step
//   ├─ Input stage
//   │   ├─ [0]     input devices    sample their state
//   │   └─ [1000]  UI layout
//   ├─ pending Start calls     objects made during the fixed steps or input
//   ├─ Update                  components
//   ├─ routines                next frame, seconds, real seconds, until / while, custom waits
//   ├─ Tasks stage
//   │   ├─ [-100]  service ticks    the project container's tickables
//   │   └─ [0]     task resumption  awaitable tasks
//   ├─ Animation stage
//   │   ├─ [0]     tweens
//   │   └─ [100]   animators, particles, trails
//   ├─ LateUpdate              components
//   ├─ CameraRig stage
//   │   └─ [0]     virtual cameras
//   ├─ Render stage            drawing (windowed runs)
//   │   ├─ [-1000] UI layout
//   │   ├─ [-100]  debug GUI
//   │   ├─ [0]     window draw
//   │   └─ [1000]  paint list clear
//   ├─ routines waiting for the end of the frame
//   ├─ EndFrame stage
//   └─ deferred destruction    Destroy() calls of this frame and delays that are due
//
// Per-frame data (Time's deltas, input edges) is valid from the start of a frame to the
// start of the next. Components created during a frame get Start before their first
// Update, never in the middle of another component's callback.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/FrameOrder.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace Engine {

class Object;
class GameObject;
class Component;
class RoutineScheduler;

struct RuntimeOptions {
  bool virtualClock = true;
  float frameDelta = 1.0f / 60.0f;       // s: the virtual clock's frame
  float fixedDelta = 0.02f;              // s: one fixed step
  float maximumDeltaTime = 1.0f / 3.0f;  // s: a slow frame never asks more fixed time than this
  std::uint32_t seed = 0;                // 0: seed the shared generator from the device
  ApplicationSettings application{};
};

// Base of per-runtime state that a module keeps (a physics world, an input system). Made
// on first use by Runtime::GetSystem<T>() and destroyed with the runtime, after its objects.
class RuntimeSystem {
 public:
  virtual ~RuntimeSystem() = default;
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime of this process. Throws when none exists.
  static Runtime& Current();
  static Runtime* CurrentOrNull();
  // Static facades of higher modules register a reset here; every runtime's teardown runs
  // them all, so no state leaks from one test to the next.
  static void AddResetHook(std::function<void()> reset);

  const RuntimeOptions& Options() const { return _options; }

  // --- the frame loop ---
  void Step();
  void RunFrames(int frames);
  void RunFor(float unscaledSeconds);
  // Steps until the condition holds; false when the unscaled time-out passed first.
  bool RunUntil(const std::function<bool()>& condition, float timeoutSeconds);
  // Real clock: steps until Quit() or the frame limit (0 = none), paced to the target frame rate.
  void Run(std::uint64_t maxFrames = 0);
  bool QuitRequested() const { return _quitRequested; }
  void RequestQuit();

  // Engine modules run their handlers at their slot of FrameOrder; the stage-and-order form
  // is for handlers outside that table (tests, tools), which run unnamed.
  int AddStageHandler(const StageSlot& slot, std::function<void()> handler);
  int AddStageHandler(FrameStage stage, std::function<void()> handler, int order = 0);
  void RemoveStageHandler(int id);
  // The live handlers of a stage, in the order they run.
  std::vector<StageSlot> StageHandlers(FrameStage stage) const;

  template <typename T>
  T& GetSystem() {
    auto it = _systems.find(std::type_index(typeid(T)));
    if (it != _systems.end()) return static_cast<T&>(*it->second);
    auto system = std::make_unique<T>();
    T& ref = *system;
    _systems.emplace(std::type_index(typeid(T)), std::move(system));
    _systemOrder.push_back(std::type_index(typeid(T)));
    return ref;
  }
  template <typename T>
  T* FindSystem() {
    auto it = _systems.find(std::type_index(typeid(T)));
    return it == _systems.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // --- main thread ---
  bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }
  // Thread-safe: runs the action on the main thread at the next BeginFrame stage.
  void PostToMainThread(std::function<void()> action);

  // --- scenes ---
  Scene* CreateScene(const std::string& name, const std::string& path = "", int buildIndex = -1);
  Scene* ActiveScene() const { return _activeScene; }
  void SetActiveSceneRaw(Scene* scene) { _activeScene = scene; }
  Scene* DontDestroyOnLoadScene() { return _persistentScene; }
  std::vector<Scene*> LoadedScenes() const;  // in load order, survive-loads scene excluded
  Scene* FindLoadedScene(const std::string& name) const;
  // Destroys every object of the scene at once and marks it unloaded.
  void UnloadSceneNow(Scene* scene);

  // --- objects ---
  // Every live game object in creation order.
  std::vector<GameObject*> AllGameObjects(bool includeInactive) const;
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const;

  // While a construction scope is open, new components get no lifecycle calls; closing the
  // outermost scope runs Awake / OnEnable for them in creation order. Scene and template
  // loaders use it so that references between components are set before any Awake.
  class ConstructionScope {
   public:
    ConstructionScope();
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
  };

  // Application focus, pause and quit go to every live awoken component.
  void SendApplicationFocus(bool hasFocus);
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();

  RoutineScheduler& Routines() { return *_routines; }

  // --- clocks (read through Time) ---
  struct Clock {
    float deltaTime = 0, unscaledDeltaTime = 0, fixedDeltaTime = 0.02f, timeScale = 1;
    double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0, sceneLoadTime = 0;
    std::uint64_t frameCount = 0, fixedStepCount = 0;
    bool inFixedStep = false;
    float maximumDeltaTime = 1.0f / 3.0f;
  };
  Clock& GetClock() { return _clock; }
  // A folder removed when the runtime ends (the private profile of a test).
  void AddTemporaryFolder(std::string path) { _temporaryFolders.push_back(std::move(path)); }
  // Windowed runs install the desktop's URL opener here; headless runs only record URLs.
  void SetUrlOpener(std::function<void(const std::string&)> opener) { _urlOpener = std::move(opener); }
  void OpenUrlOnDesktop(const std::string& url) {
    if (_urlOpener) _urlOpener(url);
  }
  std::mt19937& RandomGenerator() { return _random; }
  ApplicationState& AppState() { return _app; }

 private:
  friend class Object;
  friend class GameObject;
  friend class Component;
  friend class Transform;

  void RegisterObject(GameObject* object, std::unique_ptr<GameObject> owned);
  void RegisterComponent(Component* component);
  void UnregisterComponent(Component* component);
  void QueueStart(Component* component);
  void RunPendingStarts();
  void RunAwakeAndEnable(Component* component);
  void RequestDestroy(Object* object, float delay);
  void DestroyImmediate(Object* object);
  void FreeGameObject(GameObject* object);
  void ProcessDestroyQueue();
  void RunStage(FrameStage stage);
  // One place in a per-frame call list. Whether the component takes the call is kept here,
  // beside the pointer, so the loop reads one contiguous list and touches only the components
  // it calls; a removed component leaves an empty place until the list is compacted.
  struct CallEntry {
    Component* component = nullptr;
    bool callable = false;
  };
  template <void (*Call)(Component*)>
  void CallUpdates(std::vector<CallEntry>& list);
  // Called whenever a component's enabled or started state changes.
  void RefreshCallable(Component* component);
  void Compact();
  void AdvanceClock(float unscaledDelta);
  void FixedSteps();

  RuntimeOptions _options;
  Clock _clock;
  std::mt19937 _random;
  ApplicationState _app;
  std::thread::id _mainThread;
  bool _quitRequested = false;

  std::vector<std::unique_ptr<Scene>> _scenes;
  Scene* _activeScene = nullptr;
  Scene* _persistentScene = nullptr;
  int _nextSceneHandle = 1;

  std::vector<std::unique_ptr<GameObject>> _objects;  // creation order; null slots compacted
  std::vector<CallEntry> _updateList, _lateList, _fixedList;
  std::vector<Ref<Component>> _startQueue;
  std::vector<Ref<Component>> _constructed;  // awaiting the end of a construction scope
  int _constructionDepth = 0;
  struct PendingDestroy {
    std::shared_ptr<LifeToken> life;
    Object* object;
    double dueTime;  // scaled game time; 0 = this frame's end
  };
  std::vector<PendingDestroy> _destroyQueue;
  bool _needsCompact = false;

  struct StageHandler {
    int id;
    StageSlot slot;
    std::function<void()> handler;
  };
  std::vector<StageHandler> _stageHandlers;
  int _nextHandlerId = 1;

  std::mutex _postMutex;
  std::vector<std::function<void()>> _posted;

  std::unordered_map<std::type_index, std::unique_ptr<RuntimeSystem>> _systems;
  std::vector<std::type_index> _systemOrder;
  std::unique_ptr<RoutineScheduler> _routines;

  std::vector<std::string> _temporaryFolders;
  std::function<void(const std::string&)> _urlOpener;
  std::chrono::steady_clock::time_point _startReal;
  std::chrono::steady_clock::time_point _lastFrameReal;
};

}  // namespace Engine

#include "engine/core/GameObject.h"

namespace Engine {

template <typename T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (const auto& object : _objects) {
    if (!object || object->IsDestroyRequested()) continue;
    if (!includeInactive && !object->ActiveInHierarchy()) continue;
    for (const auto& c : object->Components()) {
      if (c->IsDestroyRequested()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
  }
  return out;
}

template <typename T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
  for (const auto& object : _objects) {
    if (!object || object->IsDestroyRequested()) continue;
    if (!includeInactive && !object->ActiveInHierarchy()) continue;
    for (const auto& c : object->Components()) {
      if (c->IsDestroyRequested()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
  }
  return nullptr;
}

}  // namespace Engine
