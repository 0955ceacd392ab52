#pragma once
// SceneLoaderBase: the framework's scene loader. What other framework parts ask of it: is
// a scene transition running, and the name of the current scene.
#include <string>

namespace ORBEX::SceneManagement {

class SceneLoaderBase {
 public:
  static bool IsLoadingLevel();
  static void SetLoadingLevel(bool loading);  // the transition runner sets it
  static std::string GetCurrentSceneName();
};

}  // namespace ORBEX::SceneManagement
