#pragma once
// IWindowService: the registry of the windows the window factory created, by id with a
// group per window. It forgets every window at each switch of the game's scene switcher.
// Owners of windows mostly call Show() and Hide() on the window itself.
#include <string>

#include "game/shell/WindowGroupId.h"

namespace Game::Scripts::Infrastructure {

class BaseWindow;

class IWindowService {
 public:
  virtual ~IWindowService() = default;
  // Stores the window under its id, replacing one registered under the same id; a null
  // window is ignored. The registry holds windows weakly: they belong to their scene.
  virtual void RegisterWindow(BaseWindow* window) = 0;
  virtual void ShowWindow(const std::string& id) = 0;
  virtual void HideWindow(const std::string& id) = 0;
  // Hides every window of the group (the target too), then shows the target when it is
  // registered and records it as the group's active window.
  virtual void ShowInGroup(WindowGroupId groupId, const std::string& id) = 0;
  virtual void HideGroup(WindowGroupId groupId) = 0;
  // Registered, its object active and its alpha above 0.9.
  virtual bool IsWindowVisible(const std::string& id) = 0;
  // False while any registered Popup or Overlay window's object is active (fading out
  // included); true otherwise, an empty registry included. The rate-me prompt waits for true.
  virtual bool IsAnyWindowShowed() = 0;
};

}  // namespace Game::Scripts::Infrastructure
