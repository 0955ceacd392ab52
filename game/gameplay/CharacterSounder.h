#pragma once
// CharacterSounder: the character's own sounds on its audio source, all in the effects group:
// the moving loop (played while it walks on ground, paused otherwise), a jump, the air jump,
// a landing, a huge landing and the sound of death and respawn. Silent until Initialize. A
// one-shot playing on the source holds it: the loop waits until it has ended.
#include <memory>
#include <optional>
#include <vector>

#include "audio/game/SoundPlayerOneShotAny.h"
#include "audio/game/SoundPlayerSingle.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game::Scripts::Character {

class CharacterSounder : public Engine::Behaviour {
 public:
  struct Clips {
    Engine::AudioClipPtr movingLoop;
    std::vector<Engine::AudioClipPtr> jumpSounds;
    Engine::AudioClipPtr secondJumpSound;
    std::vector<Engine::AudioClipPtr> landingSounds;
    Engine::AudioClipPtr landingHugeSound;
    Engine::AudioClipPtr deathOrRespawnSound;
  };

  void Initialize();

  void PlayMovingSound(bool isGround, bool isMoving);
  void PlayJump();
  void PlaySecondJump();
  void PlayLandingSmall();
  void PlayLandingHuge();
  void PlayDeathToRespawn();

  // What the template sets, for a character put together in code.
  void SetClips(Clips clips, Engine::AudioSource* source);
  bool IsInitialized() const { return _movingSoundPlayer.has_value(); }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  static void PlayOn(std::optional<SoundComponents::SoundPlayerOneShotAny>& player, const Engine::AudioClipPtr& clip);
  static void PlayAnyOn(std::optional<SoundComponents::SoundPlayerOneShotAny>& player,
                        const std::vector<Engine::AudioClipPtr>& clips);

  Engine::AudioClipPtr movingLoop;
  std::vector<Engine::AudioClipPtr> jumpSounds;
  Engine::AudioClipPtr secondJumpSound;
  std::vector<Engine::AudioClipPtr> landingSounds;
  Engine::AudioClipPtr landingHugeSound;
  Engine::AudioClipPtr deathOrRespawnSound;
  Engine::Ref<Engine::AudioSource> audioSource;

  std::optional<SoundComponents::SoundPlayerSingle> _movingSoundPlayer;
  std::optional<SoundComponents::SoundPlayerOneShotAny> _jumpSoundsPlayer;
  std::optional<SoundComponents::SoundPlayerOneShotAny> _landingSoundsPlayer;
  std::optional<SoundComponents::SoundPlayerOneShotAny> _otherSoundsPlayer;
};

}  // namespace Game::Scripts::Character
