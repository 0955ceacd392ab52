/*
 * Sends the character's sounds through four players that share one audio source. SetClips or the
 * template fills the clips and the source, and Initialize then builds the players, so the clips
 * and source must be in place before it. The loop's player is given its clip there, while the
 * one-shot players receive theirs with each call. Before Initialize the players are empty
 * optionals and the play methods do nothing.
 */
#include "game/gameplay/CharacterSounder.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Character {

using ORBEX::StreamGroup;
using SoundComponents::SoundPlayerOneShotAny;

const bool CharacterSounder::registered = Engine::TypeBuilder<CharacterSounder>("CharacterSounder")
                                              .Base<Engine::Behaviour>()
                                              .Field("movingLoop", &CharacterSounder::movingLoop)
                                              .Field("jumpSounds", &CharacterSounder::jumpSounds)
                                              .Field("secondJumpSound", &CharacterSounder::secondJumpSound)
                                              .Field("landingSounds", &CharacterSounder::landingSounds)
                                              .Field("landingHugeSound", &CharacterSounder::landingHugeSound)
                                              .Field("deathOrRespawnSound", &CharacterSounder::deathOrRespawnSound)
                                              .Field("audioSource", &CharacterSounder::audioSource)
                                              .Done();

// Changes only the fields. Players built earlier are not rebuilt, so Initialize has to follow for
// the loop's player to be given the new clip and source.
void CharacterSounder::SetClips(Clips clips, Engine::AudioSource* source) {
  movingLoop = std::move(clips.movingLoop);
  jumpSounds = std::move(clips.jumpSounds);
  secondJumpSound = std::move(clips.secondJumpSound);
  landingSounds = std::move(clips.landingSounds);
  landingHugeSound = std::move(clips.landingHugeSound);
  deathOrRespawnSound = std::move(clips.deathOrRespawnSound);
  audioSource = source;
}

void CharacterSounder::Initialize() {
  // emplace destroys a player left from an earlier call before it builds the new one.
  _movingSoundPlayer.emplace(StreamGroup::FX, movingLoop, true, audioSource.Get());
  _jumpSoundsPlayer.emplace(StreamGroup::FX, audioSource.Get());
  _landingSoundsPlayer.emplace(StreamGroup::FX, audioSource.Get());
  _otherSoundsPlayer.emplace(StreamGroup::FX, audioSource.Get());
}

void CharacterSounder::PlayMovingSound(bool isGround, bool isMoving) {
  if (!_movingSoundPlayer || !movingLoop) return;
  // The one-shots play on the same source: starting the loop now would cut the one that plays,
  // and pausing the loop's handle would pause that one instead (a jump is heard in the air).
  const Engine::AudioSource* source = audioSource.Get();
  // The loop's own clip passes this test, so a playing loop can still be paused. A refused call is
  // not remembered: the loop starts only when a later call finds the source free.
  if (source && source->IsPlaying() && source->Clip() != movingLoop) return;
  _movingSoundPlayer->SwitchPlayPause(isGround && isMoving);
}

void CharacterSounder::PlayJump() { PlayAnyOn(_jumpSoundsPlayer, jumpSounds); }
// Goes through the same player as the ground jump, with one fixed clip in place of a list.
void CharacterSounder::PlaySecondJump() { PlayOn(_jumpSoundsPlayer, secondJumpSound); }
void CharacterSounder::PlayLandingSmall() { PlayAnyOn(_landingSoundsPlayer, landingSounds); }
void CharacterSounder::PlayLandingHuge() { PlayOn(_landingSoundsPlayer, landingHugeSound); }
void CharacterSounder::PlayDeathToRespawn() { PlayOn(_otherSoundsPlayer, deathOrRespawnSound); }

// A template without a clip for a sound stays silent for it instead of failing.
void CharacterSounder::PlayOn(std::optional<SoundPlayerOneShotAny>& player, const Engine::AudioClipPtr& clip) {
  if (player && clip) player->Play(clip);
}

// An empty list stops here, so the player is never asked to play from nothing.
void CharacterSounder::PlayAnyOn(std::optional<SoundPlayerOneShotAny>& player,
                                 const std::vector<Engine::AudioClipPtr>& clips) {
  if (player && !clips.empty()) player->Play(clips);
}

}  // namespace Game::Scripts::Character
