#pragma once
// UiFactory: IUiFactory over the asset provider. A window is made with injection from its
// template at the origin, parented (keeping its local placement) to the parent given or else
// to the UI root, then registered with the window registry.
//
// The UI root is an empty object "[UI]" made in the active scene on first need; it goes
// with its scene, so the first window after a scene change makes a new one. A parent
// destroyed while its window was loading counts as no parent.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/shell/IUiFactory.h"
#include "game/shell/IWindowService.h"

namespace Game::Scripts::Infrastructure {
class IAssetProvider;
}

namespace Game::Scripts::Infrastructure::Factories {

class UiFactory final : public IUiFactory {
 public:
  static constexpr const char* kUiRootName = "[UI]";

  UiFactory(std::shared_ptr<IAssetProvider> assetProvider, std::shared_ptr<IWindowService> windowService);

  Engine::Task<CharacterUi*> CreateCharacterUi(Engine::Transform* parent = nullptr) override;
  Engine::Task<UI::RateMePanel*> CreateRateMePanel(Engine::Transform* parent = nullptr) override;
  Engine::Task<UI::DiePanel*> CreateDiePanel(Engine::Transform* parent = nullptr) override;
  Engine::Task<UI::WinPanel*> CreateWinPanel(Engine::Transform* parent = nullptr) override;
  Engine::Task<UI::ChooseNamePanel*> CreateChooseNamePanel(Engine::Transform* parent = nullptr) override;
  Engine::Task<UI::SettingPanel*> CreateSettingPanel(Engine::Transform* parent = nullptr) override;
  Engine::Task<UI::CoffeeBreakPanel*> CreateCoffeeBreakPanel(Engine::Transform* parent = nullptr) override;
  Engine::Task<UI::Inventory::InventoryPanel*> CreateInventoryPanel(Engine::Transform* parent = nullptr) override;
  Engine::Task<UI::InventoryUi*> CreateInventoryUI(Engine::Transform* parent = nullptr) override;
  Engine::Task<UI::CheckpointButtonUI*> CreateCheckpointButtonUI(Engine::Transform* parent = nullptr) override;

  Engine::Transform* GetOrCreateUiRoot();

 private:
  template <typename T>
  Engine::Task<T*> CreateWindow(std::string assetPath, Engine::Transform* parent);

  std::shared_ptr<IAssetProvider> _assetProvider;
  std::shared_ptr<IWindowService> _windowService;
  Engine::Ref<Engine::Transform> _uiRoot;
};

}  // namespace Game::Scripts::Infrastructure::Factories
