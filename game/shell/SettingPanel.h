#pragma once
// SettingPanel: the settings window with its sliders and the back-to-menu button. A window of the level flow, made by
// the window factory from "Prefabs/UI/SettingPanel"; the settings service toggles it.
//
// Show sets the sensitivity, music and effect sliders from the settings service and hands the
// scene switcher to the back-to-menu button; Hide stores the three sliders' values (in that
// order) before the window fades out.
#include <memory>

#include "audio/game/ISceneLoaderService.h"
#include "engine/core/Ref.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Slider.h"
#include "game/shell/BackToMainMenu.h"
#include "game/shell/BaseWindow.h"
#include "game/shell/ISettingService.h"

namespace Game::Scripts::UI {

class SettingPanel : public Infrastructure::BaseWindow {
 public:
  // Takes the settings service and the scene switcher when they are bound; a level made
  // without them still opens the window.
  void Construct(Engine::DiContainer& container);

  void Show() override;
  void Hide() override;
  void UpdateUi();
  void SaveValues();

  Engine::UI::Slider* Sensitivity() const { return sensitivity.Get(); }
  Engine::UI::Slider* Music() const { return music.Get(); }
  Engine::UI::Slider* Effect() const { return effect.Get(); }
  BackToMainMenu* BackToMainButton() const { return backToMainButton.Get(); }

  static const bool registered;

 private:
  Engine::Ref<Engine::UI::Slider> sensitivity;
  Engine::Ref<Engine::UI::Slider> music;
  Engine::Ref<Engine::UI::Slider> effect;
  Engine::Ref<BackToMainMenu> backToMainButton;
  std::shared_ptr<Infrastructure::ISettingService> _settingService;
  std::shared_ptr<Infrastructure::ISceneLoaderService> _sceneLoaderService;
};

}  // namespace Game::Scripts::UI
