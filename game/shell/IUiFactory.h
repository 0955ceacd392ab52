#pragma once
// IUiFactory: creates the level and menu windows from their templates ("Prefabs/UI/" + the
// window's name), places them under the parent given or else the scene's UI root "[UI]",
// and registers them with the window registry. Each task ends with the created window (it
// belongs to its scene: use it at once, keep a Ref); a missing template or a template
// without its window component fails the task with the asset provider's error, and nothing
// is registered then.
#include "engine/core/Transform.h"
#include "engine/task/Task.h"

namespace Game::Scripts::Infrastructure {
class CharacterUi;
}
namespace Game::Scripts::UI {
class RateMePanel;
class DiePanel;
class WinPanel;
class ChooseNamePanel;
class SettingPanel;
class CoffeeBreakPanel;
class InventoryUi;
class CheckpointButtonUI;
}  // namespace Game::Scripts::UI
namespace Game::Scripts::UI::Inventory {
class InventoryPanel;
}

namespace Game::Scripts::Infrastructure::Factories {

class IUiFactory {
 public:
  virtual ~IUiFactory() = default;
  virtual Engine::Task<CharacterUi*> CreateCharacterUi(Engine::Transform* parent = nullptr) = 0;
  virtual Engine::Task<UI::RateMePanel*> CreateRateMePanel(Engine::Transform* parent = nullptr) = 0;
  virtual Engine::Task<UI::DiePanel*> CreateDiePanel(Engine::Transform* parent = nullptr) = 0;
  virtual Engine::Task<UI::WinPanel*> CreateWinPanel(Engine::Transform* parent = nullptr) = 0;
  virtual Engine::Task<UI::ChooseNamePanel*> CreateChooseNamePanel(Engine::Transform* parent = nullptr) = 0;
  virtual Engine::Task<UI::SettingPanel*> CreateSettingPanel(Engine::Transform* parent = nullptr) = 0;
  virtual Engine::Task<UI::CoffeeBreakPanel*> CreateCoffeeBreakPanel(Engine::Transform* parent = nullptr) = 0;
  virtual Engine::Task<UI::Inventory::InventoryPanel*> CreateInventoryPanel(Engine::Transform* parent = nullptr) = 0;
  virtual Engine::Task<UI::InventoryUi*> CreateInventoryUI(Engine::Transform* parent = nullptr) = 0;
  virtual Engine::Task<UI::CheckpointButtonUI*> CreateCheckpointButtonUI(Engine::Transform* parent = nullptr) = 0;
};

}  // namespace Game::Scripts::Infrastructure::Factories
