/*
 * Connects the goal's in-world button to the win window. Start points the button at the spawn
 * point and subscribes to its clicks; a click logs the win and starts a coroutine that asks the
 * injected factory for a panel and shows it. Injection and SetUp must come before Start, which
 * reads the button once and does not look for it again.
 */
#include "game/gameplay/WinPoint.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/AnalyticsManager.h"
#include "game/shell/IUiFactory.h"
#include "game/shell/WinPanel.h"

namespace Game::Scripts::Checkpoints {

const bool WinPoint::registered = [] {
  Engine::InjectionRegistry::Register(&WinPoint::Inject);
  return Engine::TypeBuilder<WinPoint>("WinPoint")
      .Base<Engine::Behaviour>()
      .Field("_spawnPosition", &WinPoint::_spawnPosition)
      .Field("interactionButton", &WinPoint::interactionButton)
      .Done();
}();

void WinPoint::Inject(Engine::DiContainer& container) {
  std::shared_ptr<Infrastructure::Factories::IUiFactory> factory;
  // The result is not checked: a null factory is accepted here and reported when the button is
  // pressed.
  container.TryResolve(factory);
  Construct(std::move(factory));
}

void WinPoint::Construct(std::shared_ptr<Infrastructure::Factories::IUiFactory> uiFactory) {
  _uiFactory = std::move(uiFactory);
}

void WinPoint::SetUp(Engine::Transform* spawnPosition, UI::InteractionButton* button) {
  _spawnPosition = spawnPosition;
  interactionButton = button;
}

void WinPoint::Start() {
  if (!interactionButton) {
    Engine::Log::Error("WinPoint " + GetGameObject()->Name() + ": no interactionButton, the win cannot be opened");
    return;
  }
  // Without a spawn point the button follows the goal itself.
  interactionButton->Initialize(_spawnPosition ? _spawnPosition.Get() : GetTransform());
  interactionButton->OnButtonClick().Add({this, &WinPoint::ActivateWinPanel});
}

void WinPoint::OnDestroy() {
  if (interactionButton) interactionButton->OnButtonClick().Remove({this, &WinPoint::ActivateWinPanel});
}

void WinPoint::ActivateWinPanel() {
  // Logged before the window is attempted, so the win counts even if no window opens.
  ORBEX::AnalyticsManager::Log("Win", "");
  CreateWinPanel().Forget();
}

// Every press opens a window of its own; a window that cannot be made is logged and nothing
// else changes.
Engine::Task<> WinPoint::CreateWinPanel() {
  if (!_uiFactory) {
    Engine::Log::Error("WinPoint: no window factory, no win window opened");
    co_return;
  }
  // The local copy keeps the factory alive across the await, even if this component is destroyed
  // meanwhile.
  auto factory = _uiFactory;
  try {
    auto creating = factory->CreateWinPanel(nullptr);
    if (UI::WinPanel* panel = co_await creating) panel->Show();
  } catch (const std::exception& e) {
    // Nobody awaits the task, so failures have to be handled here.
    Engine::Log::Error(std::string("WinPoint: the win window could not be opened: ") + e.what());
  }
}

}  // namespace Game::Scripts::Checkpoints
