#pragma once
// BgMusicScene: the game's scene music: "track1" or "track2" at random on every scene
// change, at volume 0.3, with the master volume set to 0.3 when it starts (left alone when
// the player has muted it).
#include "audio/game/SceneMusic.h"

namespace Game::Scripts::Sounds {

class BgMusicScene final : public SceneMusic {
 public:
  static constexpr float MusicVolume = 0.3f;  // the music's and the master volume

  BgMusicScene();

  static const bool registered;

 protected:
  void OnStarted() override;
};

}  // namespace Game::Scripts::Sounds
