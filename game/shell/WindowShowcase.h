#pragma once
// WindowShowcase: opens any window of the window factory by its name, for the developer scene
// that shows them (WindowsTest) and the scenarios that click through them. Its Open method
// is bound to that scene's buttons in its data file, with the window's name as argument.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/shell/IUiFactory.h"

namespace Game::Scripts::Infrastructure {

class WindowShowcase : public Engine::Behaviour {
 public:
  void Construct(std::shared_ptr<Factories::IUiFactory> uiFactory);
  // Makes the window ("SettingPanel", "DiePanel", ...) under the UI root and shows it; the
  // HUD ("CharacterUi") comes with its inventory button, as a level makes it. An unknown
  // name is logged.
  void Open(const std::string& windowName);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  std::shared_ptr<Factories::IUiFactory> _uiFactory;
};

}  // namespace Game::Scripts::Infrastructure
