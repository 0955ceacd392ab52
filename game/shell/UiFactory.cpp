#include "game/shell/UiFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/progression/InventoryPanel.h"
#include "game/shell/CharacterUi.h"
#include "game/shell/CheckpointButtonUI.h"
#include "game/shell/ChooseNamePanel.h"
#include "game/shell/CoffeeBreakPanel.h"
#include "game/shell/DiePanel.h"
#include "game/shell/GameAssetPath.h"
#include "game/shell/IAssetProvider.h"
#include "game/shell/InventoryUi.h"
#include "game/shell/RateMePanel.h"
#include "game/shell/SettingPanel.h"
#include "game/shell/WinPanel.h"

namespace Game::Scripts::Infrastructure::Factories {

using Engine::Task;
using Engine::Transform;

UiFactory::UiFactory(std::shared_ptr<IAssetProvider> assetProvider, std::shared_ptr<IWindowService> windowService)
    : _assetProvider(std::move(assetProvider)), _windowService(std::move(windowService)) {}

template <typename T>
Task<T*> UiFactory::CreateWindow(std::string assetPath, Transform* parent) {
  const Engine::Ref<Transform> givenParent(parent);
  auto creating = _assetProvider->InstantiateContainer<T>(assetPath, Engine::Vector3(0.0f), Engine::IdentityRotation());
  T* window = nullptr;
  try {
    window = co_await creating;
  } catch (const std::exception& e) {
    Engine::Log::Error("UiFactory: the window \"" + assetPath + "\" was not made: " + e.what());
    throw;
  }
  if (!window) throw Engine::Exception("UiFactory: the template \"" + assetPath + "\" gave no window");
  Transform* target = givenParent.Get();
  // A parent on its way out would take the new window with it.
  if (target && target->GetGameObject()->IsDestroyRequested()) target = nullptr;
  if (!target) {
    if (parent)
      Engine::Log::Warning("UiFactory: the parent of \"" + assetPath + "\" went while it loaded; it goes under " +
                           kUiRootName);
    target = GetOrCreateUiRoot();
  }
  window->GetTransform()->SetParent(target, false);
  _windowService->RegisterWindow(window);
  co_return window;
}

Transform* UiFactory::GetOrCreateUiRoot() {
  if (!_uiRoot)
    _uiRoot = Engine::GameObject::Create(kUiRootName, Engine::SceneManager::GetActiveScene())->GetTransform();
  return _uiRoot.Get();
}

Task<CharacterUi*> UiFactory::CreateCharacterUi(Transform* parent) {
  return CreateWindow<CharacterUi>(GameAssetPath::Window("CharacterUi"), parent);
}
Task<UI::RateMePanel*> UiFactory::CreateRateMePanel(Transform* parent) {
  return CreateWindow<UI::RateMePanel>(GameAssetPath::Window("RateMePanel"), parent);
}
Task<UI::DiePanel*> UiFactory::CreateDiePanel(Transform* parent) {
  return CreateWindow<UI::DiePanel>(GameAssetPath::Window("DiePanel"), parent);
}
Task<UI::WinPanel*> UiFactory::CreateWinPanel(Transform* parent) {
  return CreateWindow<UI::WinPanel>(GameAssetPath::Window("WinPanel"), parent);
}
Task<UI::ChooseNamePanel*> UiFactory::CreateChooseNamePanel(Transform* parent) {
  return CreateWindow<UI::ChooseNamePanel>(GameAssetPath::Window("ChooseNamePanel"), parent);
}
Task<UI::SettingPanel*> UiFactory::CreateSettingPanel(Transform* parent) {
  return CreateWindow<UI::SettingPanel>(GameAssetPath::Window("SettingPanel"), parent);
}
Task<UI::CoffeeBreakPanel*> UiFactory::CreateCoffeeBreakPanel(Transform* parent) {
  return CreateWindow<UI::CoffeeBreakPanel>(GameAssetPath::Window("CoffeeBreakPanel"), parent);
}
Task<UI::Inventory::InventoryPanel*> UiFactory::CreateInventoryPanel(Transform* parent) {
  return CreateWindow<UI::Inventory::InventoryPanel>(GameAssetPath::Window("InventoryPanel"), parent);
}
Task<UI::InventoryUi*> UiFactory::CreateInventoryUI(Transform* parent) {
  return CreateWindow<UI::InventoryUi>(GameAssetPath::Window("InventoryUi"), parent);
}
Task<UI::CheckpointButtonUI*> UiFactory::CreateCheckpointButtonUI(Transform* parent) {
  return CreateWindow<UI::CheckpointButtonUI>(GameAssetPath::Window("CheckpointButtonUI"), parent);
}

}  // namespace Game::Scripts::Infrastructure::Factories
