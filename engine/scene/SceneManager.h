#pragma once
// SceneManager: loads scenes from data files (<data>/scenes/<Name>.json, an "objects" list
// as ObjectBuilder reads it) by name or by index in the build list (<data>/build-list.json:
// {"scenes": ["InitScene", "MainMenu", ...]}).
//
// Timing, on the frame loop:
//   LoadScene            the scene is built at the next frame's start (BeginFrame stage)
//   LoadSceneAsync       frame +1: progress 0.5 (file read); frame +2: 0.9 (parsed), then
//                        built at once when activation is allowed, else held at 0.9 until it is
//   UnloadSceneAsync     the scene's objects are destroyed at the next frame's start; when
//                        it was the active scene, another loaded scene becomes active
//                        (SceneUnloaded, then ActiveSceneChanged)
// A single load unloads every other loaded scene (objects that survive loads stay), makes
// the new scene active and restarts Time::TimeSinceLevelLoad. Events, in order of a single
// load: SceneUnloaded for each old scene, ActiveSceneChanged, SceneLoaded.
// A name that is neither in the build list nor a scene file gives no operation and an error.
// A scene file that cannot be read, is not JSON or is not a scene document fails its load:
// an error naming the file, the operation finished as Failed, SceneLoadFailed raised, and no
// scene is made under its name (what was loaded before stays).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/scene/AsyncOperation.h"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
 public:
  static Event<Scene*, LoadSceneMode>& SceneLoaded();
  static Event<Scene*>& SceneUnloaded();
  static Event<Scene*, Scene*>& ActiveSceneChanged();
  // Raised when a loaded scene's objects exist and their references are set, before any of
  // them awakes: the place to give them their services.
  static Event<Scene*>& SceneBuilt();
  // Raised with the scene's name and what went wrong (naming the file) when a load fails.
  static Event<const std::string&, const std::string&>& SceneLoadFailed();

  static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Builds the scene now, inside the current frame (boot and tests).
  static Scene* LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

  static Scene* CreateScene(const std::string& name);
  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByName(const std::string& name);
  static Scene* GetSceneAt(int index);
  static int SceneCount();

  // The build list.
  static int SceneCountInBuildSettings();
  static std::string BuildSceneName(int index);      // empty when out of range
  static int BuildIndexOf(const std::string& name);  // -1 when not listed
  static bool SceneFileExists(const std::string& name);
};

}  // namespace Engine
