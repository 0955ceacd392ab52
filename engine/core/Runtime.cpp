/*
 * Runs the engine's frame loop and owns what lives in it: clock, scenes, game objects, systems,
 * stage handlers and the routine scheduler. Step advances the clock, then takes posted actions,
 * pending Starts, fixed steps, Update, routines, LateUpdate and rendering in a fixed order, and
 * destroys queued objects last. Components sit in per-callback lists that a callback may change
 * while they are walked, so removal only blanks an entry and Compact closes the gaps at the end of
 * the frame. Exceptions from component callbacks and handlers are logged and the frame goes on.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "engine/core/ApplicationPause.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace Engine {
namespace {

// Set early in the constructor and cleared as the last act of the destructor, so callbacks and
// reset hooks that run during shutdown can still reach the runtime.
Runtime* current = nullptr;

// A function-local static is built on first use, so hooks can be added during static
// initialisation of other files. The hooks stay registered and run again at the end of each later
// runtime.
std::vector<std::function<void()>>& ResetHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

// Indexes Component::_listIndex. The local `lists` arrays in this file must keep the same order.
enum ListKind { kUpdateList = 0, kLateList = 1, kFixedList = 2 };

template <typename F>
void Guarded(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::Error("unknown exception in a component callback");
  }
}

}  // namespace

// Static functions whose addresses can serve as template arguments of CallUpdates.
struct ComponentCalls {
  static void Update(Component* c) { c->Update(); }
  static void LateUpdate(Component* c) { c->LateUpdate(); }
  static void FixedUpdate(Component* c) { c->FixedUpdate(); }
  static void Start(Component* c) { c->Start(); }
  static void Awake(Component* c) { c->Awake(); }
  static void OnDestroy(Component* c) { c->OnDestroy(); }
  static unsigned Callbacks(Component* c) { return c->Callbacks(); }
};

Runtime::Runtime(RuntimeOptions options)
    : _options(std::move(options)), _app{}, _mainThread(std::this_thread::get_id()) {
  // Throws before `current` is touched, and a constructor that throws runs no destructor, so the
  // existing runtime stays registered.
  if (current) throw std::logic_error("only one engine runtime may exist at a time");
  current = this;
  _app.settings = _options.application;
  _clock.fixedDeltaTime = _options.fixedDelta;
  _clock.maximumDeltaTime = _options.maximumDeltaTime;
  // A seed of 0 asks for a random one; any other value makes the sequence repeatable.
  _random.seed(_options.seed ? _options.seed : std::random_device{}());
  _routines = std::make_unique<RoutineScheduler>();
  _startReal = _lastFrameReal = std::chrono::steady_clock::now();

  // Kept apart from ordinary scenes: the lookups below skip it, and it is not picked as a
  // replacement active scene.
  _persistentScene = CreateScene("DontDestroyOnLoad");
  _activeScene = CreateScene("Untitled");
}

Runtime::~Runtime() {
  _routines->StopAll();
  // Objects go first, while the systems they unregister from (physics, audio) still exist;
  // then the systems, newest first.
  for (auto& scene : _scenes)
    if (scene->_loaded) UnloadSceneNow(scene.get());
  // OnDestroy and OnDisable callbacks may have started routines while the scenes unloaded, so a
  // second pass is needed.
  _routines->StopAll();
  _objects.clear();
  while (!_systemOrder.empty()) {
    auto type = _systemOrder.back();
    _systemOrder.pop_back();
    // Taken out of the map before it is destroyed, so the entry is already gone while the system's
    // destructor runs.
    auto system = std::move(_systems[type]);
    _systems.erase(type);
    system.reset();
  }
  for (auto& hook : ResetHooks()) Guarded(hook);
  Log::ResetHandlers();
  LayerMask::ResetNames();
  for (const auto& folder : _temporaryFolders) {
    // The error_code overload reports failure without throwing, which matters inside a destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  current = nullptr;
}

Runtime& Runtime::Current() {
  if (!current) throw std::logic_error("no engine runtime exists");
  return *current;
}
Runtime* Runtime::CurrentOrNull() { return current; }

void Runtime::AddResetHook(std::function<void()> reset) { ResetHooks().push_back(std::move(reset)); }

// The call is a template argument so it inlines to one virtual call per component.
template <void (*Call)(Component*)>
void Runtime::CallUpdates(std::vector<CallEntry>& list) {
  // The count is fixed on entry, so a component registered during the pass waits for the next one.
  // Access goes by index because such a registration can reallocate the list.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!list[i].callable) continue;
    try {
      Call(list[i].component);
    } catch (const std::exception& e) {
      Log::Exception(e);
    } catch (...) {
      Log::Error("unknown exception in a component callback");
    }
  }
}

// --- clocks and the frame ---

void Runtime::AdvanceClock(float unscaledDelta) {
  // A long hitch is cut to the maximum, for both scaled and unscaled time. With a maximum of 0.1,
  // a 2 s stall advances the game by 0.1 s.
  unscaledDelta = std::min(unscaledDelta, _clock.maximumDeltaTime);
  ++_clock.frameCount;
  _clock.unscaledDeltaTime = unscaledDelta;
  _clock.deltaTime = unscaledDelta * _clock.timeScale;
  _clock.unscaledTime += unscaledDelta;
  _clock.time += _clock.deltaTime;
  // The virtual clock adds up the same clamped deltas, so runs are repeatable; otherwise realtime
  // follows the steady clock and includes time the clamp removed.
  if (_options.virtualClock) {
    _clock.realtime += unscaledDelta;
  } else {
    _clock.realtime = std::chrono::duration<double>(std::chrono::steady_clock::now() - _startReal).count();
  }
}

void Runtime::Step() {
  if (_options.virtualClock) {
    AdvanceClock(_options.frameDelta);
  } else {
    auto now = std::chrono::steady_clock::now();
    float delta = std::chrono::duration<float>(now - _lastFrameReal).count();
    _lastFrameReal = now;
    // The first frame has no predecessor, so the time since construction is not counted as its
    // delta.
    AdvanceClock(_clock.frameCount == 0 ? 0.0f : delta);
  }

  std::vector<std::function<void()>> posted;
  {
    std::lock_guard lock(_postMutex);
    // The swap keeps the lock short and lets actions run without it. An action can therefore post
    // another one without deadlock; that one runs in the next frame.
    posted.swap(_posted);
  }
  for (auto& action : posted) Guarded(action);
  RunStage(FrameStage::BeginFrame);

  // Before the fixed steps, so a queued component gets Start before its first FixedUpdate. The
  // second call below serves components made by the fixed steps or the Input handlers, ahead of
  // their first Update.
  RunPendingStarts();
  FixedSteps();
  RunStage(FrameStage::Input);
  RunPendingStarts();
  CallUpdates<&ComponentCalls::Update>(_updateList);
  _routines->Resume(RoutinePhase::Update);
  RunStage(FrameStage::Tasks);
  RunStage(FrameStage::Animation);
  CallUpdates<&ComponentCalls::LateUpdate>(_lateList);
  RunStage(FrameStage::CameraRig);
  RunStage(FrameStage::Render);
  _routines->Resume(RoutinePhase::EndOfFrame);
  RunStage(FrameStage::EndFrame);
  // Destruction waits until here, so an object queued during the frame stays in memory for the
  // stages after the request.
  ProcessDestroyQueue();
  if (_needsCompact) Compact();
}

void Runtime::FixedSteps() {
  // Time scale 0 gives a zero delta: no physics, and routines waiting for a fixed step stay
  // suspended.
  if (_clock.deltaTime <= 0.0f) return;
  // The accumulated scaled time not yet covered by fixed steps.
  double target = _clock.time;
  int steps = 0;
  // Rounded to the nearest count, at least 1. A maximum of 0.1 with steps of 0.02 allows 5. At
  // time scale 3 such a frame would need 15; it runs 5 and the remainder is dropped below.
  const int maxSteps = std::max(1, static_cast<int>(_clock.maximumDeltaTime / _clock.fixedDeltaTime + 0.5f));
  // The small tolerance absorbs rounding in the summed deltas, which could otherwise push a due
  // step into the next frame.
  while (_clock.fixedTime + _clock.fixedDeltaTime <= target + 1e-7 && steps < maxSteps) {
    _clock.fixedTime += _clock.fixedDeltaTime;
    ++_clock.fixedStepCount;
    ++steps;
    _clock.inFixedStep = true;
    CallUpdates<&ComponentCalls::FixedUpdate>(_fixedList);
    RunStage(FrameStage::Physics);
    _routines->Resume(RoutinePhase::FixedStep);
    _clock.inFixedStep = false;
  }
  // A capped frame drops the time it could not step, so fixed time never runs away.
  if (_clock.fixedTime + _clock.fixedDeltaTime <= target) _clock.fixedTime = target;
}

void Runtime::RunFrames(int frames) {
  for (int i = 0; i < frames && !_quitRequested; ++i) Step();
}

void Runtime::RunFor(float unscaledSeconds) {
  // The slack prevents an extra frame from rounding: five deltas of 0.02f add up to slightly less
  // than 0.1f, yet must count as 0.1 s.
  double end = _clock.unscaledTime + unscaledSeconds - 1e-6;
  while (_clock.unscaledTime < end && !_quitRequested) Step();
}

// The condition is tested before the first step and again after the last. One that already holds
// costs no frame, and one met by the final step still counts despite the timeout.
bool Runtime::RunUntil(const std::function<bool()>& condition, float timeoutSeconds) {
  double end = _clock.unscaledTime + timeoutSeconds;
  while (!condition()) {
    if (_clock.unscaledTime >= end || _quitRequested) return false;
    Step();
  }
  return true;
}

// maxFrames is compared with the total frame count, not with frames since this call: after 5
// frames, Run(5) returns at once. Zero means no limit.
void Runtime::Run(std::uint64_t maxFrames) {
  while (!_quitRequested && (maxFrames == 0 || _clock.frameCount < maxFrames)) {
    auto frameStart = std::chrono::steady_clock::now();
    Step();
    if (!_options.virtualClock) {
      int fps = _app.targetFrameRate > 0 ? _app.targetFrameRate : 60;
      // Measured from the start of the frame, so the work done in Step is part of the interval and
      // a slow frame does not sleep. At 60 frames per second it is 16666 microseconds.
      auto next = frameStart + std::chrono::microseconds(1000000 / fps);
      std::this_thread::sleep_until(next);
    }
  }
}

void Runtime::RequestQuit() { _quitRequested = true; }

int Runtime::AddStageHandler(const StageSlot& slot, std::function<void()> handler) {
  int id = _nextHandlerId++;
  StageHandler h{id, slot, std::move(handler)};
  // Keeps the list sorted by stage, then order. upper_bound places a new handler behind its
  // equals, so handlers with the same order run as they were added.
  auto pos = std::upper_bound(_stageHandlers.begin(), _stageHandlers.end(), h, [](const auto& a, const auto& b) {
    return a.slot.stage != b.slot.stage ? a.slot.stage < b.slot.stage : a.slot.order < b.slot.order;
  });
  _stageHandlers.insert(pos, std::move(h));
  return id;
}

int Runtime::AddStageHandler(FrameStage stage, std::function<void()> handler, int order) {
  return AddStageHandler(StageSlot{stage, order, "unnamed"}, std::move(handler));
}

// Only empties the handler, because RunStage may be walking the list; the entry is erased at the
// end of a RunStage pass. An unknown id changes nothing.
void Runtime::RemoveStageHandler(int id) {
  for (auto& h : _stageHandlers)
    if (h.id == id) h.handler = nullptr;
}

std::vector<StageSlot> Runtime::StageHandlers(FrameStage stage) const {
  std::vector<StageSlot> out;
  for (const auto& h : _stageHandlers)
    if (h.slot.stage == stage && h.handler) out.push_back(h.slot);
  return out;
}

void Runtime::RunStage(FrameStage stage) {
  // Handlers may add or remove handlers: walk by index; removed ones are nulled.
  for (std::size_t i = 0; i < _stageHandlers.size(); ++i) {
    if (_stageHandlers[i].slot.stage != stage || !_stageHandlers[i].handler) continue;
    // Called through a copy: the handler may remove itself or add others, which would empty or
    // move the stored function while it runs.
    auto handler = _stageHandlers[i].handler;
    Guarded(handler);
  }
  std::erase_if(_stageHandlers, [](const StageHandler& h) { return !h.handler; });
}

// May be called from other threads. The action runs at the start of the next Step, after the clock
// has advanced.
void Runtime::PostToMainThread(std::function<void()> action) {
  std::lock_guard lock(_postMutex);
  _posted.push_back(std::move(action));
}

// --- scenes ---

Scene* Runtime::CreateScene(const std::string& name, const std::string& path, int buildIndex) {
  auto scene = std::make_unique<Scene>();
  scene->_name = name;
  scene->_path = path;
  scene->_buildIndex = buildIndex;
  scene->_handle = _nextSceneHandle++;
  scene->_loaded = true;
  // Scenes are held by pointer, so the returned address stays valid as the vector grows. Unloading
  // leaves the entry in place and clears _loaded, which is why lookups test that flag.
  _scenes.push_back(std::move(scene));
  return _scenes.back().get();
}

std::vector<Scene*> Runtime::LoadedScenes() const {
  std::vector<Scene*> out;
  for (const auto& s : _scenes)
    if (s->_loaded && s.get() != _persistentScene) out.push_back(s.get());
  return out;
}

// With duplicate names, the scene created first wins.
Scene* Runtime::FindLoadedScene(const std::string& name) const {
  for (const auto& s : _scenes)
    if (s->_loaded && s.get() != _persistentScene && s->_name == name) return s.get();
  return nullptr;
}

void Runtime::UnloadSceneNow(Scene* scene) {
  if (!scene || !scene->_loaded) return;
  scene->_unloading = true;  // the roots list is dropped whole, not one erase per root
  // What the dying objects' callbacks make without a parent joins this scene: it goes too,
  // or it would live on, updated, in a scene that is gone.
  for (int round = 0; round < 16 && !scene->_roots.empty(); ++round) {
    // Takes the current roots away, so objects created by callbacks collect in an empty list and
    // are freed in the next round.
    const std::vector<Transform*> roots = std::exchange(scene->_roots, {});
    for (Transform* root : roots) FreeGameObject(root->GetGameObject());
  }
  if (!scene->_roots.empty())
    Log::Error("Scene '" + scene->_name + "': objects kept making objects while it unloaded; " +
               std::to_string(scene->_roots.size()) + " left without a scene");
  scene->_unloading = false;
  scene->_roots.clear();
  scene->_loaded = false;
  if (_activeScene == scene) {
    // The loop has no break, so the most recently created scene that is still loaded becomes
    // active, or none if only the persistent one remains.
    _activeScene = nullptr;
    for (const auto& s : _scenes)
      if (s->_loaded && s.get() != _persistentScene) _activeScene = s.get();
  }
}

// --- objects ---

std::vector<GameObject*> Runtime::AllGameObjects(bool includeInactive) const {
  std::vector<GameObject*> out;
  out.reserve(_objects.size());
  for (const auto& o : _objects)
    if (o && !o->IsDestroyRequested() && (includeInactive || o->ActiveInHierarchy())) out.push_back(o.get());
  return out;
}

void Runtime::RegisterObject(GameObject* object, std::unique_ptr<GameObject> owned) {
  // The slot is the index in _objects, which lets FreeGameObject release the object without a
  // search. Compact renumbers it.
  object->_slot = _objects.size();
  _objects.push_back(std::move(owned));
}

void Runtime::RegisterComponent(Component* c) {
  c->_callbacks |= ComponentCalls::Callbacks(c);
  auto add = [&](std::vector<CallEntry>& list, int kind, unsigned bit) {
    if (!(c->_callbacks & bit)) return;
    c->_listIndex[kind] = static_cast<int>(list.size());
    // Normally not callable yet: RunPendingStarts switches the entry on once the component has
    // started.
    list.push_back({c, c->_activeAndEnabled && c->_started});
  };
  add(_updateList, kUpdateList, kUpdate);
  add(_lateList, kLateList, kLateUpdate);
  add(_fixedList, kFixedList, kFixedUpdate);
}

// Blanks the entries instead of erasing them, since CallUpdates may be in the middle of a list.
// The component comparison protects another component's entry from an outdated index.
void Runtime::UnregisterComponent(Component* c) {
  std::vector<CallEntry>* lists[3] = {&_updateList, &_lateList, &_fixedList};
  for (int k = 0; k < 3; ++k) {
    int i = c->_listIndex[k];
    if (i >= 0 && i < static_cast<int>(lists[k]->size()) && (*lists[k])[static_cast<std::size_t>(i)].component == c)
      (*lists[k])[static_cast<std::size_t>(i)] = CallEntry{};
    c->_listIndex[k] = -1;
  }
  _needsCompact = true;
}

// Copies the two flags into the list entries so that CallUpdates need not read the component. Call
// it after changing _activeAndEnabled or _started, or the entry keeps its old answer.
void Runtime::RefreshCallable(Component* c) {
  std::vector<CallEntry>* lists[3] = {&_updateList, &_lateList, &_fixedList};
  const bool callable = c->_activeAndEnabled && c->_started;
  for (int k = 0; k < 3; ++k) {
    int i = c->_listIndex[k];
    if (i >= 0 && i < static_cast<int>(lists[k]->size()) && (*lists[k])[static_cast<std::size_t>(i)].component == c)
      (*lists[k])[static_cast<std::size_t>(i)].callable = callable;
  }
}

void Runtime::QueueStart(Component* c) { _startQueue.emplace_back(c); }

void Runtime::RunPendingStarts() {
  // Starts may create components that want Start too; they are run in this same pass.
  for (int guard = 0; guard < 64 && !_startQueue.empty(); ++guard) {
    std::vector<Ref<Component>> queue;
    queue.swap(_startQueue);
    for (const Ref<Component>& ref : queue) {
      Component* c = ref.Get();  // empty when an earlier Start destroyed it
      if (!c) continue;
      // Cleared before the checks, so a component skipped because it is disabled can be queued
      // again.
      c->_startQueued = false;
      if (c->_started || !c->_activeAndEnabled) continue;  // queued again on its next enable
      // Set before Start runs, so a Start that throws is not repeated, and Update calls begin in
      // the same frame.
      c->_started = true;
      RefreshCallable(c);
      Guarded([&] { ComponentCalls::Start(c); });
    }
  }
}

void Runtime::RunAwakeAndEnable(Component* c) {
  if (!c->_awoken && c->GetGameObject()->ActiveInHierarchy()) {
    c->_awoken = true;
    // Awake may destroy its own component; the reference shows that before `c` is used again.
    Ref<Component> ref(c);
    Guarded([&] { ComponentCalls::Awake(c); });
    if (!ref) return;
  }
  c->RefreshActiveState();
}

void Runtime::Compact() {
  _needsCompact = false;
  std::vector<CallEntry>* lists[3] = {&_updateList, &_lateList, &_fixedList};
  for (int k = 0; k < 3; ++k) {
    auto& list = *lists[k];
    std::erase_if(list, [](const CallEntry& entry) { return !entry.component; });
    // Erasing shifts later entries, so the stored indexes are rewritten: with A, blank, B, the
    // index of B goes from 2 to 1.
    for (std::size_t i = 0; i < list.size(); ++i) list[i].component->_listIndex[k] = static_cast<int>(i);
  }
  std::erase_if(_objects, [](const std::unique_ptr<GameObject>& o) { return !o; });
  for (std::size_t i = 0; i < _objects.size(); ++i) _objects[i]->_slot = i;
}

Runtime::ConstructionScope::ConstructionScope() { ++Runtime::Current()._constructionDepth; }

Runtime::ConstructionScope::~ConstructionScope() {
  Runtime& rt = Runtime::Current();
  // Scopes nest, and only the outermost one goes on to the Awakes, so everything built inside it
  // exists before the first Awake runs.
  if (--rt._constructionDepth > 0) return;
  std::vector<Ref<Component>> built;
  built.swap(rt._constructed);
  // All flags are cleared before any Awake, so no component of the batch still counts as under
  // construction when another one's Awake reaches it.
  for (const Ref<Component>& ref : built)
    if (ref) ref->_inConstruction = false;
  for (const Ref<Component>& ref : built) {
    Component* c = ref.Get();  // an earlier Awake may have destroyed it
    if (c && c->GetGameObject()->ActiveInHierarchy()) rt.RunAwakeAndEnable(c);
  }
}

// --- destruction ---

void Runtime::RequestDestroy(Object* object, float delay) {
  // An immediate request marks the object now although it is freed later; a delayed one stays
  // unmarked until it is due. The delay is in scaled time, so it does not elapse at time scale 0.
  if (delay <= 0.0f) object->MarkDestroyRequested();
  _destroyQueue.push_back({object->Life(), object, delay > 0.0f ? _clock.time + delay : 0.0});
}

void Runtime::ProcessDestroyQueue() {
  for (int guard = 0; guard < 16 && !_destroyQueue.empty(); ++guard) {
    std::vector<PendingDestroy> due, later;
    for (auto& p : _destroyQueue) (p.dueTime <= _clock.time ? due : later).push_back(p);
    // The entries not yet due go back before anything is destroyed, so requests made by OnDestroy
    // callbacks join the queue and are handled in the next round.
    _destroyQueue.swap(later);
    if (due.empty()) break;
    for (auto& p : due)
      if (p.life->alive) DestroyImmediate(p.object);
  }
}

void Runtime::DestroyImmediate(Object* object) {
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    FreeGameObject(go);
    return;
  }
  auto* c = dynamic_cast<Component*>(object);
  if (!c) {
    object->MarkDestroyRequested();
    object->DestroyNow();
    return;
  }
  if (dynamic_cast<Transform*>(c)) {
    Log::Error("A transform cannot be destroyed; destroy its game object instead ('" + c->Name() + "')");
    return;
  }
  // The order matters: mark, disable, stop routines, OnDestroy, then leave the lists and free.
  // OnDestroy thus still finds a registered component, but its earlier routines no longer run.
  c->MarkDestroyRequested();
  if (c->_activeAndEnabled) {
    c->_activeAndEnabled = false;
    RefreshCallable(c);
    Guarded([&] { c->OnDisable(); });
  }
  _routines->StopAllOf(c);
  if (c->_awoken) Guarded([&] { ComponentCalls::OnDestroy(c); });
  UnregisterComponent(c);
  c->MarkDead();
  GameObject* go = c->GetGameObject();
  if (go->_transform->_extension == c) go->_transform->_extension = nullptr;
  ++go->_componentsVersion;
  // Erasing the owning pointer deletes the component, so `c` must not be used after this line.
  std::erase_if(go->_components, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

void Runtime::FreeGameObject(GameObject* root) {
  if (!root->Life()->alive) return;
  // Collect the hierarchy, parents before children.
  std::vector<GameObject*> hierarchy{root};
  // The index loop also visits entries it appends. A root with children A and B, where A has child
  // C, gives root, A, B, C; walking it backwards below calls OnDestroy on C before A.
  for (std::size_t i = 0; i < hierarchy.size(); ++i)
    for (Transform* child : hierarchy[i]->GetTransform()->Children()) hierarchy.push_back(child->GetGameObject());
  // The whole tree is marked before any callback, so AllGameObjects already leaves it out when the
  // callbacks run.
  for (GameObject* go : hierarchy) go->MarkDestroyRequested();
  // Every active component is disabled before the first OnDestroy, so no OnDestroy runs while a
  // part of the collected tree is still enabled.
  for (GameObject* go : hierarchy)
    for (auto& c : go->_components)
      if (c->_activeAndEnabled) {
        c->_activeAndEnabled = false;
        RefreshCallable(c.get());
        Guarded([&] { c->OnDisable(); });
      }
  for (auto it = hierarchy.rbegin(); it != hierarchy.rend(); ++it)
    for (auto& c : (*it)->_components) {
      c->MarkDestroyRequested();
      _routines->StopAllOf(c.get());
      if (c->_awoken) Guarded([&] { ComponentCalls::OnDestroy(c.get()); });
    }
  // A callback above may have moved an object of the tree under a survivor or to its scene's
  // roots, or a survivor into the tree: the first still dies, taken out of its new place; the
  // second is let go to its scene's roots. Either way no survivor points at freed memory.
  const std::unordered_set<GameObject*> dying(hierarchy.begin(), hierarchy.end());
  for (GameObject* go : hierarchy) {
    Transform* t = go->GetTransform();
    // Gathered first, because SetParent changes the child list being walked.
    std::vector<Transform*> strays;
    for (Transform* child : t->Children())
      if (!dying.contains(child->GetGameObject())) strays.push_back(child);
    for (Transform* stray : strays) stray->SetParent(nullptr);
    if (go == root) continue;
    if (Transform* parent = t->Parent(); parent && !dying.contains(parent->GetGameObject())) {
      parent->RemoveChild(t);
      t->_parent = nullptr;
    } else if (!parent && go->GetScene()) {
      std::erase(go->GetScene()->_roots, t);
    }
  }
  // Detach the root from its parent or scene.
  Transform* t = root->GetTransform();
  if (t->Parent()) {
    t->Parent()->RemoveChild(t);
    t->_parent = nullptr;
  } else if (root->GetScene() && !root->GetScene()->_unloading) {
    std::erase(root->GetScene()->_roots, t);
  }
  // Everything is unregistered and marked dead before the first object is freed, so references
  // between objects of the tree are already empty when destructors run.
  for (GameObject* go : hierarchy) {
    for (auto& c : go->_components) {
      UnregisterComponent(c.get());
      c->MarkDead();
    }
    go->MarkDead();
  }
  // Resetting the pointer leaves an empty slot, so the slot numbers of other objects hold until
  // Compact.
  for (GameObject* go : hierarchy) _objects[go->_slot].reset();
  _needsCompact = true;
}

// --- application messages ---

void Runtime::SendApplicationFocus(bool hasFocus) {
  _app.isFocused = hasFocus;
  // Works on a snapshot that includes inactive objects; only components that have had their Awake
  // get the message. The new state is stored first, so callbacks read the current value.
  for (GameObject* go : AllGameObjects(true))
    for (auto& c : go->Components())
      if (c->HasAwoken()) Guarded([&] { c->OnApplicationFocus(hasFocus); });
}

void Runtime::SendApplicationPause(bool paused) {
  GetSystem<ApplicationPause>().paused = paused;
  for (GameObject* go : AllGameObjects(true))
    for (auto& c : go->Components())
      if (c->HasAwoken()) Guarded([&] { c->OnApplicationPause(paused); });
}

// Announces the quit only; the frame loops stop on RequestQuit.
void Runtime::SendApplicationQuit() {
  _app.isQuitting = true;
  for (GameObject* go : AllGameObjects(true))
    for (auto& c : go->Components())
      if (c->HasAwoken()) Guarded([&] { c->OnApplicationQuit(); });
}

}  // namespace Engine
