/*
 * Ties the front page to its button: the click listener exists while the component is enabled, and
 * a click is logged and then passed on to the game-mode menu. Show and Hide switch the held object
 * through its active flag and leave this component's own state alone.
 */
#include "game/menu/MenuManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "framework/core/AnalyticsManager.h"
#include "game/menu/GameModeSelectionMenu.h"

namespace Game::Scripts::Menu {

const bool MenuManager::registered = Engine::TypeBuilder<MenuManager>("MenuManager")
                                         .Base<Engine::Behaviour>()
                                         .Field("_playButton", &MenuManager::_playButton)
                                         .Field("_holder", &MenuManager::_holder)
                                         .Field("_gameModeSelectionMenu", &MenuManager::_gameModeSelectionMenu)
                                         .Done();

// Set once here, since the component asks for no per-frame callbacks.
void MenuManager::Awake() { Engine::Application::SetTargetFrameRate(kTargetFrameRate); }

void MenuManager::OnEnable() {
  if (_playButton) _playButton->OnClick().Add({this, &MenuManager::PlayButtonClickHandle});
}

void MenuManager::OnDisable() {
  // Names the same object and method pair that OnEnable added, so enabling again leaves one
  // listener and a click opens the menu once.
  if (_playButton) _playButton->OnClick().Remove({this, &MenuManager::PlayButtonClickHandle});
}

void MenuManager::Show() {
  if (_holder) _holder->SetActive(true);
}

void MenuManager::Hide() {
  if (_holder) _holder->SetActive(false);
}

void MenuManager::PlayButtonClickHandle() {
  ORBEX::AnalyticsManager::Log("MainMenu_UI", "PlayButton");
  if (_gameModeSelectionMenu) _gameModeSelectionMenu->OpenMenu();
  else Engine::Log::Error("MenuManager on '" + GetGameObject()->Name() + "': no game-mode menu is set");
}

}  // namespace Game::Scripts::Menu
