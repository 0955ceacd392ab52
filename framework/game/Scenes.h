#pragma once
// Scenes: the scenes of the build. A member's name is exactly its scene's name; a name that
// is no member (case ignored) means None.
#include <string>

namespace ORBEX {

enum class Scenes : int {
  None = 0,
  MainMenu = 1,
  RateMeScene = 2,
  NewAdsDemo = 4,
  GameScene = 5,
  GameSceneEase = 6,
  GameSceneDynamic = 7,
  GameScenePortal = 8,
  GameSceneRozudKrelo = 9,
};

std::string SceneName(Scenes scene);
Scenes SceneFromName(const std::string& name);

}  // namespace ORBEX
