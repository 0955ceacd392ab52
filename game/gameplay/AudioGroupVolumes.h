#pragma once
// AudioGroupVolumes: hands the player's music and effect volumes to the audio stream groups of
// the same names. Kept apart from the settings window code: the audio facade's headers and the
// scene's field codec each declare their own JSON type.
namespace Game::Scripts::Infrastructure {

struct AudioGroupVolumes {
  // A group the audio settings do not define is left alone.
  static void Apply(float musicVolume, float effectVolume);
};

}  // namespace Game::Scripts::Infrastructure
