/*
 * Loads, builds and unloads scenes on behalf of SceneManager's static methods. Queued requests are
 * checked up front and appended to one first-in, first-out queue in the SceneLoading system, which
 * its stage handler works through in Process. Both load kinds and LoadSceneNow read the file
 * through ReadOrReport and meet in Build, which swaps scenes, creates the objects and raises the
 * events. The queue, the events and the cached build list are held by the current Runtime's
 * system, so a Runtime must exist before any method that reaches them is called.
 */
#include "engine/scene/SceneManager.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/ObjectBuilder.h"

namespace fs = std::filesystem;

namespace Engine {
namespace {

enum class Kind { LoadNextFrame, LoadAsync, Unload };

// One queue entry. The push_back calls fill it by position, so the order of the first four fields
// matters to them.
struct Pending {
  Kind kind;
  std::shared_ptr<AsyncOperation> op;
  std::string name;
  LoadSceneMode mode = LoadSceneMode::Single;
  Scene* scene = nullptr;  // for unloads
  // Used by LoadAsync only: 0 is untouched, 1 has reported 0.5, 2 holds its parsed document and
  // waits for activation.
  int stage = 0;
  Json document{};
};

struct SceneLoading : RuntimeSystem {
  SceneLoading() {
    // The handler captures this, so it must not outlive the system; the destructor removes it by
    // the id kept here.
    handler = Runtime::Current().AddStageHandler(FrameOrder::kSceneLoading, [this] { Process(); });
  }
  ~SceneLoading() override {
    // The system may be destroyed when there is no current Runtime any more, and then there is
    // nothing to deregister from.
    if (auto* rt = Runtime::CurrentOrNull()) rt->RemoveStageHandler(handler);
  }
  void Process();

  int handler = 0;
  Event<Scene*, LoadSceneMode> loaded;
  Event<Scene*> unloaded;
  Event<Scene*, Scene*> activeChanged;
  Event<Scene*> built;
  Event<const std::string&, const std::string&> loadFailed;
  std::deque<Pending> queue;
  bool buildListRead = false;
  std::vector<std::string> buildList;
};

SceneLoading& S() { return Runtime::Current().GetSystem<SceneLoading>(); }

std::string SceneFile(const std::string& name) {
  return (fs::path(Application::DataPath()) / "scenes" / (name + ".json")).string();
}

// SceneFile pastes the name into a path, where separators or ".." could lead out of the scenes
// folder. The ".." test applies anywhere in the name: "v1..2" is refused, while "v1.2" passes and
// becomes v1.2.json.
bool IsSafeSceneName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

const std::vector<std::string>& BuildList() {
  SceneLoading& s = S();
  if (!s.buildListRead) {
    // Set before the read, so a missing or invalid file is tried and logged once, and the list
    // then stays empty for the life of the system.
    s.buildListRead = true;
    fs::path file = fs::path(Application::DataPath()) / "build-list.json";
    std::ifstream in(file);
    if (!in) {
      Log::Warning("No build list at " + file.string());
    } else {
      // With exceptions turned off, a syntax error comes back as a discarded value, which the next
      // line tests.
      Json doc = Json::parse(in, nullptr, false);
      if (doc.is_discarded() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
        Log::Error("The build list " + file.string() + " is not valid: expected {\"scenes\": [names]}");
      } else {
        // Entries that are not strings are skipped and take no index: ["A", 5, "B"] gives A index
        // 0 and B index 1.
        for (const auto& n : doc["scenes"])
          if (n.is_string()) s.buildList.push_back(n.get<std::string>());
      }
    }
  }
  return s.buildList;
}

// Returns true only when out is an object whose "objects", if present, is an array. On false,
// error holds the reason, and out may already hold a parsed document of the wrong shape.
bool ReadSceneFile(const std::string& name, Json& out, std::string& error) {
  const std::string file = SceneFile(name);
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read the scene file " + file;
    return false;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = "cannot read the scene file " + file;
    return false;
  }
  // The parser takes a NUL for the end of the text and would ignore what follows it.
  if (const auto nul = text.find('\0'); nul != std::string::npos) {
    error = "the scene file " + file + " is not valid JSON (a NUL byte at byte " + std::to_string(nul) + ")";
    return false;
  }
  try {
    // parse_error derives from Json::exception, so its handler has to come first or the byte
    // position would be lost from the message.
    out = Json::parse(text);
  } catch (const Json::parse_error& e) {
    error = "the scene file " + file + " is not valid JSON (at byte " + std::to_string(e.byte) + ")";
    return false;
  } catch (const Json::exception& e) {  // a number too large for any type, say
    error = "the scene file " + file + " is not valid JSON (" + e.what() + ")";
    return false;
  }
  // A missing "objects" is accepted and gives a scene with no objects.
  if (!out.is_object() || (out.contains("objects") && !out["objects"].is_array())) {
    error = "the scene file " + file + " is not a scene: expected {\"objects\": [...]}";
    return false;
  }
  return true;
}

// Reads the scene's file; a file that cannot be used fails the load, said once in the log.
bool ReadOrReport(const std::string& name, Json& out, const std::shared_ptr<AsyncOperation>& op) {
  std::string error;
  if (ReadSceneFile(name, out, error)) return true;
  Log::Error("Scene '" + name + "' couldn't be loaded: " + error);
  if (op) op->Fail(error);
  S().loadFailed.Invoke(name, error);
  return false;
}

void RaiseUnloaded(Scene* scene) { S().unloaded.Invoke(scene); }

// Expects a document that ReadSceneFile accepted, since "objects" goes to the builder unchecked.
// The file must be read before this is called: a single load unloads the old scenes first, so a
// failure found later could not leave them in place.
Scene* Build(const std::string& name, LoadSceneMode mode, const Json& document) {
  Runtime& rt = Runtime::Current();
  SceneLoading& s = S();
  // Taken before anything is unloaded, so that however often the active scene changes below,
  // ActiveSceneChanged is raised at most once, from the first to the last.
  Scene* oldActive = rt.ActiveScene();
  if (mode == LoadSceneMode::Single) {
    for (Scene* old : rt.LoadedScenes()) {
      rt.UnloadSceneNow(old);
      RaiseUnloaded(old);
    }
  }
  Scene* scene = rt.CreateScene(name, "scenes/" + name + ".json", SceneManager::BuildIndexOf(name));
  // An additive load takes the active role only when no scene has it.
  if (mode == LoadSceneMode::Single || !rt.ActiveScene()) rt.SetActiveSceneRaw(scene);
  {
    // The scope has to stay open until the fixups have run and SceneBuilt has been raised, because
    // its handlers are promised objects with their references set but not yet awake.
    Runtime::ConstructionScope scope;
    LoadContext ctx("scene " + name);
    ObjectBuilder builder(scene, ctx);
    if (document.contains("objects")) builder.BuildAll(document["objects"], nullptr);
    ctx.RunFixups();
    s.built.Invoke(scene);
  }
  // Done before the last two events, so their handlers already see the restarted level time.
  if (mode == LoadSceneMode::Single) Time::MarkLevelLoaded();
  if (rt.ActiveScene() != oldActive) s.activeChanged.Invoke(oldActive, rt.ActiveScene());
  s.loaded.Invoke(scene, mode);
  return scene;
}

// Runs once per stage call and goes on until the queue is empty or an asynchronous load returns.
// Requests queued by event handlers during the pass are therefore reached in the same pass if
// nothing stops it first.
void SceneLoading::Process() {
  while (!queue.empty()) {
    // Handlers may queue more requests while p is in use; push_back on a deque leaves references
    // to its elements valid. pop_front destroys the entry, so whatever is needed later is copied
    // or moved out before it.
    Pending& p = queue.front();
    if (p.kind == Kind::Unload) {
      // An earlier entry may have unloaded the scene since this one was queued. Then no event is
      // raised, but the operation still finishes, so nobody waits on it forever.
      if (p.scene && p.scene->IsLoaded()) {
        Runtime& rt = Runtime::Current();
        Scene* oldActive = rt.ActiveScene();
        rt.UnloadSceneNow(p.scene);
        RaiseUnloaded(p.scene);
        // Unloading the active scene hands that role to another loaded scene.
        if (rt.ActiveScene() != oldActive) activeChanged.Invoke(oldActive, rt.ActiveScene());
      }
      auto op = p.op;
      queue.pop_front();
      op->Finish();
      continue;
    }
    if (p.kind == Kind::LoadNextFrame) {
      Json doc;
      std::string name = p.name;
      LoadSceneMode mode = p.mode;
      auto op = p.op;
      // Popped before the build, so handlers raised from Build see a queue without this entry.
      queue.pop_front();
      if (ReadOrReport(name, doc, op)) Build(name, mode, doc);
      op->Finish();
      continue;
    }
    // Asynchronous: one stage a frame, then wait for activation.
    if (p.stage == 0) {
      p.stage = 1;
      p.op->SetProgress(0.5f);
      return;
    }
    // The file is read and parsed in this second pass. Control then falls through to the
    // activation test, so an operation that already allows activation is built in the same pass; a
    // held one comes back here at stage 2 and skips the read.
    if (p.stage == 1) {
      p.stage = 2;
      Json document;
      if (!ReadOrReport(p.name, document, p.op)) {
        queue.pop_front();  // no stand-in scene under its name; the operations behind it go on
        return;
      }
      p.document = std::move(document);
      p.op->SetProgress(0.9f);
    }
    if (!p.op->AllowSceneActivation()) return;  // later operations wait behind this one
    std::string name = p.name;
    LoadSceneMode mode = p.mode;
    Json doc = std::move(p.document);
    auto op = p.op;
    queue.pop_front();
    Build(name, mode, doc);
    op->Finish();
    return;  // one activation a frame
  }
}

// Decides on the name and the file alone: a scene missing from the build list loads if its file
// exists, and a listed one without a file is refused.
bool Knows(const std::string& name) {
  if (!IsSafeSceneName(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded: not a valid scene name");
    return false;
  }
  if (!SceneManager::SceneFileExists(name)) {
    Log::Error("Scene '" + name +
               "' couldn't be loaded because it has not been added to the build list or does not exist");
    return false;
  }
  return true;
}

}  // namespace

Event<Scene*, LoadSceneMode>& SceneManager::SceneLoaded() { return S().loaded; }
Event<Scene*>& SceneManager::SceneUnloaded() { return S().unloaded; }
Event<Scene*, Scene*>& SceneManager::ActiveSceneChanged() { return S().activeChanged; }
Event<Scene*>& SceneManager::SceneBuilt() { return S().built; }
Event<const std::string&, const std::string&>& SceneManager::SceneLoadFailed() { return S().loadFailed; }

// True means queued, not loaded: the contents are read only in Process, and a failure there shows
// up through SceneLoadFailed. The operation is not handed out, but Process needs one to finish.
bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  if (!Knows(name)) return false;
  S().queue.push_back({Kind::LoadNextFrame, std::make_shared<AsyncOperation>(), name, mode});
  return true;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  std::string name = BuildSceneName(buildIndex);
  if (name.empty()) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: not in the build list");
    return false;
  }
  return LoadScene(name, mode);
}

// Holding back activation on the returned operation also holds every request queued behind it,
// plain loads and unloads included.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  if (!Knows(name)) return nullptr;
  auto op = std::make_shared<AsyncOperation>();
  S().queue.push_back({Kind::LoadAsync, op, name, mode});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  std::string name = BuildSceneName(buildIndex);
  if (name.empty()) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: not in the build list");
    return nullptr;
  }
  return LoadSceneAsync(name, mode);
}

// Bypasses the queue, so it overtakes requests already waiting there. With no operation to fail, a
// bad file is reported by the log, SceneLoadFailed and the null result.
Scene* SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
  if (!Knows(name)) return nullptr;
  Json doc;
  if (!ReadOrReport(name, doc, nullptr)) return nullptr;
  return Build(name, mode, doc);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
  if (!scene || !scene->IsLoaded()) {
    Log::Error("Unloading a scene that is not loaded");
    return nullptr;
  }
  if (SceneCount() <= 1) {
    Log::Error("Unloading the last loaded scene '" + scene->Name() + "' is not supported");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  Pending p{Kind::Unload, op, scene->Name()};
  p.scene = scene;
  S().queue.push_back(std::move(p));
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  // An unknown name gives a null scene, which the other overload logs and refuses.
  return UnloadSceneAsync(GetSceneByName(name));
}

Scene* SceneManager::CreateScene(const std::string& name) {
  if (GetSceneByName(name)) {
    Log::Error("A scene named '" + name + "' is already loaded");
    return nullptr;
  }
  return Runtime::Current().CreateScene(name);
}

Scene* SceneManager::GetActiveScene() { return Runtime::Current().ActiveScene(); }

bool SceneManager::SetActiveScene(Scene* scene) {
  Runtime& rt = Runtime::Current();
  if (!scene || !scene->IsLoaded() || scene == rt.DontDestroyOnLoadScene()) {
    Log::Error("SetActiveScene: the scene is not loaded");
    return false;
  }
  Scene* old = rt.ActiveScene();
  // Choosing the scene that is already active succeeds without raising ActiveSceneChanged.
  if (old == scene) return true;
  rt.SetActiveSceneRaw(scene);
  S().activeChanged.Invoke(old, scene);
  return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) { return Runtime::Current().FindLoadedScene(name); }

Scene* SceneManager::GetSceneAt(int index) {
  auto scenes = Runtime::Current().LoadedScenes();
  return index >= 0 && index < static_cast<int>(scenes.size()) ? scenes[static_cast<std::size_t>(index)] : nullptr;
}

int SceneManager::SceneCount() { return static_cast<int>(Runtime::Current().LoadedScenes().size()); }

int SceneManager::SceneCountInBuildSettings() { return static_cast<int>(BuildList().size()); }

std::string SceneManager::BuildSceneName(int index) {
  const auto& list = BuildList();
  // The index overloads of the load methods take the empty string as "not in the build list".
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : std::string{};
}

int SceneManager::BuildIndexOf(const std::string& name) {
  const auto& list = BuildList();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == name) return static_cast<int>(i);
  return -1;
}

bool SceneManager::SceneFileExists(const std::string& name) {
  std::error_code ec;
  // The error_code overload reports a file system error as false instead of throwing.
  return IsSafeSceneName(name) && fs::is_regular_file(SceneFile(name), ec);
}

}  // namespace Engine
