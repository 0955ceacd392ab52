#include "game/multiplayer/NetServicesProvider.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/Tasks.h"
#include "framework/core/SceneLoaderBase.h"

namespace Game::Scripts::CustomNet {

namespace {

// Two frames: past the end of the first frame, where the framework starts its switch away
// from the zero scene the app starts in.
Engine::Task<> LoadAfterTheFrameworksSwitch(std::string sceneName) {
  for (int frame = 0; frame < 2; ++frame) {
    auto next = Engine::Tasks::NextFrame();
    co_await next;
  }
  using ORBEX::SceneManagement::SceneLoaderBase;
  if (SceneLoaderBase::IsLoadingLevel() && SceneLoaderBase::GetTargetSceneName() == sceneName) {
    // Its load raises the scene-loaded event the level load waits for; a second load would
    // replace the scene the framework's transition is bringing in.
    Engine::Log::Info("NetServicesProvider: the framework's transition is already loading " + sceneName);
    co_return;
  }
  if (!Engine::SceneManager::LoadSceneAsync(sceneName))
    Engine::Log::Error("NetServicesProvider: the scene " + sceneName + " cannot be loaded");
}

}  // namespace

// Asynchronous, as a level load of the networking service is.
bool NetServicesProvider::LoadLevel(const std::string& sceneName) {
  if (!Engine::SceneManager::SceneFileExists(sceneName) && Engine::SceneManager::BuildIndexOf(sceneName) < 0) {
    Engine::Log::Error("NetServicesProvider: there is no scene " + sceneName);
    return false;
  }
  LoadAfterTheFrameworksSwitch(sceneName).Forget();
  return true;
}

}  // namespace Game::Scripts::CustomNet
