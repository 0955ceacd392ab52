#pragma once
// GameAssetPath: the resource paths of what the game loads by name.
#include <string>

namespace Game::Scripts::Infrastructure {

struct GameAssetPath {
  static constexpr const char* ConfigsProvider = "ConfigsProvider";
  static constexpr const char* DataProvider = "DataProvider";
  static constexpr const char* UiFolder = "Prefabs/UI/";
  static constexpr const char* FakeFadeScreen = "Prefabs/UI/FakeFadeScreen";
  static constexpr const char* Character = "Prefabs/Character";
  static constexpr const char* Cameras = "Prefabs/[Cameras]";

  // "Prefabs/UI/" + the window's name.
  static std::string Window(const std::string& windowName) { return UiFolder + windowName; }
};

}  // namespace Game::Scripts::Infrastructure
