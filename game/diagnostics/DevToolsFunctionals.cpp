/*
 * Static actions without state of their own, which forward to the scene loader, the currency
 * system, the pause manager and the application. The scene calls meet in ApplySceneTransition, and
 * both diamond calls meet in UpdateDiamonds, which adds a signed amount to the current count.
 */
#include "game/diagnostics/DevToolsFunctionals.h"

#include <algorithm>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/core/PauseManager.h"
#include "framework/core/SceneLoaderBase.h"
#include "game/shell/Currency/Resource.h"
#include "game/shell/Currency/ResourceSystem.h"

namespace DevTools {

void DevToolsFunctionals::SwitchToScene(ORBEX::Scenes scene) { ApplySceneTransition(ORBEX::SceneName(scene)); }

void DevToolsFunctionals::ApplySceneTransition(const std::string& scene) {
  ORBEX::SceneManagement::SceneLoaderBase::SwitchToScene(scene, -1);
}

void DevToolsFunctionals::ReloadScene() {
  ApplySceneTransition(ORBEX::SceneManagement::SceneLoaderBase::GetCurrentSceneName());
}

void DevToolsFunctionals::GoToPreviousScene() {
  ApplySceneTransition(ORBEX::SceneManagement::SceneLoaderBase::GetPreviousSceneName());
}

void DevToolsFunctionals::AddDiamonds(int value) { UpdateDiamonds(GameResources::ResourceType::Diamonds, value); }

void DevToolsFunctionals::SpendDiamonds(int value) { UpdateDiamonds(GameResources::ResourceType::Diamonds, -value); }

void DevToolsFunctionals::UpdateDiamonds(GameResources::ResourceType type, int value) {
  auto resource = GameResources::ResourceSystem::GetResource(type);
  if (!resource) return;
  // The sum is taken in long long so that it cannot overflow before the clamp: 2147483646 + 10
  // ends at 2147483647, and 2 - 1000 ends at 0.
  const long long wanted = static_cast<long long>(resource->Count()) + value;
  resource->SetCount(static_cast<int>(std::clamp<long long>(wanted, 0, std::numeric_limits<int>::max())));
}

void DevToolsFunctionals::Pause() { ORBEX::PauseManager::TogglePause(); }

void DevToolsFunctionals::Quite() { Engine::Application::Quit(); }

void DevToolsFunctionals::Skip() {
  for (Engine::GameObject* object : Engine::Runtime::Current().AllGameObjects(false)) {
    for (const auto& component : object->Components()) {
      // The interface does not derive from the component class, so a dynamic_cast on each
      // component finds the ones that also implement it.
      if (auto* skippable = dynamic_cast<IMinigameCanSkip*>(component.get())) {
        skippable->SkipMiniGame();
        // Only the first match is skipped. Returning at once also means the loops never continue
        // over lists that the call may have changed.
        return;
      }
    }
  }
}

}  // namespace DevTools
