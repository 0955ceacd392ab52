#pragma once
// WindowService: IWindowService over weak handles. Windows go with their scene, and a scene
// change made past the game's switcher leaves entries behind, so an entry whose window was
// destroyed is skipped by every call and dropped when next met.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/game/ISceneLoaderService.h"
#include "engine/core/Ref.h"
#include "game/shell/BaseWindow.h"
#include "game/shell/IWindowService.h"

namespace Game::Scripts::Infrastructure {

class WindowService final : public IWindowService {
 public:
  // Subscribes to the switcher's OnSwitchToScene; every switch empties the registry.
  explicit WindowService(std::shared_ptr<ISceneLoaderService> sceneLoaderService);
  ~WindowService() override;
  WindowService(const WindowService&) = delete;
  WindowService& operator=(const WindowService&) = delete;

  void RegisterWindow(BaseWindow* window) override;
  void ShowWindow(const std::string& id) override;
  void HideWindow(const std::string& id) override;
  void ShowInGroup(WindowGroupId groupId, const std::string& id) override;
  void HideGroup(WindowGroupId groupId) override;
  bool IsWindowVisible(const std::string& id) override;
  bool IsAnyWindowShowed() override;

 private:
  void OnSwitchToScene(ORBEX::Scenes target);
  BaseWindow* Find(const std::string& id);
  // The live windows of a group, in id order; stale entries are dropped on the way.
  std::vector<BaseWindow*> WindowsOf(WindowGroupId groupId);
  void DropDestroyed();

  std::map<std::string, Engine::Ref<BaseWindow>> _windows;
  std::map<WindowGroupId, std::string> _activeInGroups;
  std::shared_ptr<ISceneLoaderService> _sceneLoaderService;
};

}  // namespace Game::Scripts::Infrastructure
