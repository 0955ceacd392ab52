/*
 * Opens a window chosen by a text name. Open looks the name up in a table of creating functions,
 * and CreateAndShow runs the chosen one against the injected factory and shows the result.
 * Creation is a coroutine, so the window may appear after Open has returned. As and
 * HudWithItsInventoryButton bring the different factory operations to one signature, which lets
 * them share the table.
 */
#include "game/shell/WindowShowcase.h"

#include <functional>
#include <map>

#include "engine/core/Log.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/scene/TypeRegistry.h"
#include "game/progression/InventoryPanel.h"
#include "game/shell/CharacterUi.h"
#include "game/shell/CheckpointButtonUI.h"
#include "game/shell/ChooseNamePanel.h"
#include "game/shell/CoffeeBreakPanel.h"
#include "game/shell/DiePanel.h"
#include "game/shell/InventoryUi.h"
#include "game/shell/RateMePanel.h"
#include "game/shell/SettingPanel.h"
#include "game/shell/WinPanel.h"

namespace Game::Scripts::Infrastructure {

using Factories::IUiFactory;

const bool WindowShowcase::registered = Engine::TypeBuilder<WindowShowcase>("WindowShowcase")
                                            .Base<Engine::Behaviour>()
                                            .Method("Open", &WindowShowcase::Open)
                                            .Done() &&
                                        Engine::InjectionRegistry::Register(&WindowShowcase::Construct);

namespace {

using Create = std::function<Engine::Task<BaseWindow*>(IUiFactory&)>;

// Each operation's window as its base window.
template <typename T>
Create As(Engine::Task<T*> (IUiFactory::*operation)(Engine::Transform*)) {
  return [operation](IUiFactory& factory) -> Engine::Task<BaseWindow*> {
    // Passing no parent leaves the window under the UI root.
    auto creating = (factory.*operation)(nullptr);
    // The pointer to the concrete window converts to BaseWindow* here, after the await, which
    // gives all table entries the same result type.
    BaseWindow* window = co_await creating;
    co_return window;
  };
}

// The HUD as a level sets it up: with the inventory button inside it.
Engine::Task<BaseWindow*> HudWithItsInventoryButton(IUiFactory& factory) {
  auto creatingHud = factory.CreateCharacterUi(nullptr);
  BaseWindow* hud = co_await creatingHud;
  // The button takes the HUD's transform as its parent, so the HUD must be finished first. The
  // button is awaited as well, so the HUD is returned with it in place.
  auto creatingButton = factory.CreateInventoryUI(hud->GetTransform());
  co_await creatingButton;
  co_return hud;
}

const std::map<std::string, Create>& Operations() {
  // Built once, at the first call, and kept until the program ends, so the iterator that Open gets
  // from it stays valid.
  static const std::map<std::string, Create> operations = {
      {"CharacterUi", HudWithItsInventoryButton},
      {"RateMePanel", As(&IUiFactory::CreateRateMePanel)},
      {"DiePanel", As(&IUiFactory::CreateDiePanel)},
      {"WinPanel", As(&IUiFactory::CreateWinPanel)},
      {"ChooseNamePanel", As(&IUiFactory::CreateChooseNamePanel)},
      {"SettingPanel", As(&IUiFactory::CreateSettingPanel)},
      {"CoffeeBreakPanel", As(&IUiFactory::CreateCoffeeBreakPanel)},
      {"InventoryPanel", As(&IUiFactory::CreateInventoryPanel)},
      {"InventoryUi", As(&IUiFactory::CreateInventoryUI)},
      {"CheckpointButtonUI", As(&IUiFactory::CreateCheckpointButtonUI)},
  };
  return operations;
}

// Holds the factory itself, so the showcase may go while a window loads.
Engine::Task<> CreateAndShow(std::shared_ptr<IUiFactory> factory, Create create) {
  // Both parameters are values held in this coroutine's frame. The function in create may itself
  // be a coroutine that reads its captures, so it has to stay alive until the await below is done.
  auto creating = create(*factory);
  BaseWindow* window = co_await creating;
  window->Show();
}

}  // namespace

void WindowShowcase::Construct(std::shared_ptr<IUiFactory> uiFactory) { _uiFactory = std::move(uiFactory); }

void WindowShowcase::Open(const std::string& windowName) {
  auto operation = Operations().find(windowName);
  if (operation == Operations().end()) {
    Engine::Log::Warning("WindowShowcase: no window is named '" + windowName + "'");
    return;
  }
  if (!_uiFactory) {
    Engine::Log::Warning("WindowShowcase: no window factory was injected; '" + windowName + "' is not opened");
    return;
  }
  // Nobody waits for the task: Forget lets it run on by itself while the button press that called
  // Open returns.
  CreateAndShow(_uiFactory, operation->second).Forget();
}

}  // namespace Game::Scripts::Infrastructure
