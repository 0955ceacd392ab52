#pragma once
// DevToolsFunctionals: what the developer overlay's buttons do. Scene switches go through the
// framework's default transition; diamonds change through the currency service and never go
// below 0; Skip finds a mini-game that can be skipped (none of the game's scenes has one yet).
#include <string>

#include "framework/game/Scenes.h"
#include "game/shell/Currency/ResourceType.h"

namespace DevTools {

// A mini-game that the overlay's Skip button can end at once.
class IMinigameCanSkip {
 public:
  virtual ~IMinigameCanSkip() = default;
  virtual void SkipMiniGame() = 0;
};

class DevToolsFunctionals {
 public:
  static void SwitchToScene(ORBEX::Scenes scene);
  static void ApplySceneTransition(const std::string& scene);
  static void ReloadScene();
  static void GoToPreviousScene();
  static void AddDiamonds(int value);
  static void SpendDiamonds(int value);
  static void UpdateDiamonds(GameResources::ResourceType type, int value);
  static void Save() {}
  static void Pause();
  static void Quite();
  static void Skip();
};

}  // namespace DevTools
