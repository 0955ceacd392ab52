#pragma once
// SplashMovie: the start-up movie. When the project settings name a splash video, it plays
// full screen on white, without controls, filling the screen at its own aspect ratio, before
// the first scene loads.
// The framework and the game both ask for it at start-up; it plays once per process.
namespace ORBEX::SceneManagement {

class SplashMovie {
 public:
  static void Play();
  static bool HasPlayed();
};

}  // namespace ORBEX::SceneManagement
