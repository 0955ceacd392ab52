/*
 * Gives SceneMusic two tracks and a volume, and applies that volume to the master once the base
 * has started.
 */
#include "audio/game/BgMusicScene.h"

#include "audio/core/AudioControllerBase.h"
#include "audio/game/FXSoundNames.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Sounds {

// A master volume below this is the player's mute.
constexpr float kMutedVolume = 0.01f;

const bool BgMusicScene::registered = Engine::TypeBuilder<BgMusicScene>("BgMusicScene").Base<SceneMusic>().Done();

BgMusicScene::BgMusicScene() : SceneMusic(MusicVolume, {FXSoundNames::Track1, FXSoundNames::Track2}) {}

void BgMusicScene::OnStarted() {
  // A master of 0.005 is left as it is, while 0.01 already passes and becomes 0.3.
  if (ORBEX::Audio::AudioControllerBase::GetVolume() >= kMutedVolume) UseSound();
}

}  // namespace Game::Scripts::Sounds
