/*
 * Keeps a registry of windows by id and shows, hides and queries them singly or by group. Calls
 * for one window go through Find and calls for a group through WindowsOf; both drop entries of
 * destroyed windows, so their callers work on live pointers. A scene switch announced by the
 * loader empties the registry.
 */
#include "game/shell/WindowService.h"

#include <iterator>

#include "engine/core/GameObject.h"

namespace Game::Scripts::Infrastructure {

namespace {
constexpr float kVisibleAlpha = 0.9f;  // above it a window reads as shown, so fades count only near the end
}

WindowService::WindowService(std::shared_ptr<ISceneLoaderService> sceneLoaderService)
    : _sceneLoaderService(std::move(sceneLoaderService)) {
  if (_sceneLoaderService)
    _sceneLoaderService->AddOnSwitchToScene(
        ISceneLoaderService::SwitchToSceneHandler(this, &WindowService::OnSwitchToScene));
}

WindowService::~WindowService() {
  // The handler is built again from the same object and method to match the one added in the
  // constructor. Left subscribed, it would call into a destroyed service at the next switch.
  if (_sceneLoaderService)
    _sceneLoaderService->RemoveOnSwitchToScene(
        ISceneLoaderService::SwitchToSceneHandler(this, &WindowService::OnSwitchToScene));
}

void WindowService::OnSwitchToScene(ORBEX::Scenes) {
  _windows.clear();
  _activeInGroups.clear();
}

void WindowService::RegisterWindow(BaseWindow* window) {
  if (!window) return;
  // A later window with the same id takes over the entry; the earlier one is not hidden or
  // destroyed, just no longer found.
  _windows[window->WindowId()] = window;
}

BaseWindow* WindowService::Find(const std::string& id) {
  auto it = _windows.find(id);
  if (it == _windows.end()) return nullptr;
  if (BaseWindow* window = it->second.Get()) return window;
  _windows.erase(it);
  return nullptr;
}

void WindowService::DropDestroyed() {
  std::erase_if(_windows, [](const auto& entry) { return !entry.second; });
}

std::vector<BaseWindow*> WindowService::WindowsOf(WindowGroupId groupId) {
  DropDestroyed();
  std::vector<BaseWindow*> windows;
  for (const auto& [id, window] : _windows)
    if (window->GroupId() == groupId) windows.push_back(window.Get());
  return windows;
}

void WindowService::ShowWindow(const std::string& id) {
  if (BaseWindow* window = Find(id)) window->Show();
}

void WindowService::HideWindow(const std::string& id) {
  if (BaseWindow* window = Find(id)) window->Hide();
}

void WindowService::ShowInGroup(WindowGroupId groupId, const std::string& id) {
  // The group is hidden before the target is looked up, so an unknown id leaves the group with
  // nothing shown.
  for (BaseWindow* window : WindowsOf(groupId)) window->Hide();
  BaseWindow* target = Find(id);
  if (!target) return;
  target->Show();
  _activeInGroups[groupId] = id;
}

void WindowService::HideGroup(WindowGroupId groupId) {
  for (BaseWindow* window : WindowsOf(groupId)) window->Hide();
  _activeInGroups.erase(groupId);
}

bool WindowService::IsWindowVisible(const std::string& id) {
  BaseWindow* window = Find(id);
  if (!window || !window->GetGameObject()->ActiveSelf()) return false;
  Engine::UI::CanvasGroup* group = window->GetCanvasGroup();
  // A window that is fading in is active but not yet visible: an alpha of 0.5 gives false, 0.95
  // gives true. Without a canvas group the answer is false.
  return group && group->Alpha() > kVisibleAlpha;
}

bool WindowService::IsAnyWindowShowed() {
  DropDestroyed();
  for (const auto& [id, window] : _windows) {
    WindowGroupId group = window->GroupId();
    // Asks for the active state and not the alpha, so a popup counts until its fade out has ended.
    // The result is true when no popup or overlay is active.
    if ((group == WindowGroupId::Popup || group == WindowGroupId::Overlay) && window->GetGameObject()->ActiveSelf())
      return false;
  }
  return true;
}

}  // namespace Game::Scripts::Infrastructure
