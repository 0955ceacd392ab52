#pragma once
// PlayMusic: scene music at full volume with its own track list and a black list of scenes
// that get no music; both lists are scene data ("tracks", "scene_black_list").
#include "audio/game/SceneMusic.h"

namespace Game::Scripts::Sounds {

class PlayMusic final : public SceneMusic {
 public:
  static constexpr float MusicVolume = 1;

  PlayMusic();

  static const bool registered;

 protected:
  void OnSceneChange() override;
};

}  // namespace Game::Scripts::Sounds
