/*
 * Looks up the music and effects stream groups by number and sets each volume on its own, so a
 * null lookup skips just that one group.
 */
#include "game/gameplay/AudioGroupVolumes.h"

#include "audio/game/AudioController.h"
#include "audio/game/StreamGroup.h"

namespace Game::Scripts::Infrastructure {

void AudioGroupVolumes::Apply(float musicVolume, float effectVolume) {
  using ORBEX::StreamGroup;
  if (auto* music = ORBEX::AudioController::GetGroup(static_cast<int>(StreamGroup::MUSIC)))
    music->SetVolume(musicVolume);
  if (auto* effects = ORBEX::AudioController::GetGroup(static_cast<int>(StreamGroup::FX)))
    effects->SetVolume(effectVolume);
}

}  // namespace Game::Scripts::Infrastructure
