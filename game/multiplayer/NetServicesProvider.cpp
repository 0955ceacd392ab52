#include "game/multiplayer/NetServicesProvider.h"

#include "engine/scene/SceneManager.h"

namespace Game::Scripts::CustomNet {

// Asynchronous, as a level load of the networking service is: the zero scene the app starts
// in is built and shown first, and the framework's own switch away from it still runs.
bool NetServicesProvider::LoadLevel(const std::string& sceneName) {
  return Engine::SceneManager::LoadSceneAsync(sceneName) != nullptr;
}

}  // namespace Game::Scripts::CustomNet
