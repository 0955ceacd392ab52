#include "framework/core/SceneLoaderBase.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace ORBEX::SceneManagement {
namespace {
bool loadingLevel = false;
const bool resetWithRuntime = [] {
  Engine::Runtime::AddResetHook([] { loadingLevel = false; });
  return true;
}();
}  // namespace

bool SceneLoaderBase::IsLoadingLevel() { return loadingLevel; }
void SceneLoaderBase::SetLoadingLevel(bool loading) { loadingLevel = loading; }

std::string SceneLoaderBase::GetCurrentSceneName() {
  Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
  return scene ? scene->Name() : std::string{};
}

}  // namespace ORBEX::SceneManagement
