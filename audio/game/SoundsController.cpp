/*
 * Starts named sounds and holds shared pointers to them in a state owned by the runtime. Every
 * play call reaches CreateNewSound, which lists the sound before it starts and hooks its
 * completion and its stream stop to Forget, so the list shrinks without polling. The background
 * music and the last "any voice" line have slots of their own beside the list, and these stay
 * filled after their sound has ended.
 */
#include "audio/game/SoundsController.h"

#include <algorithm>
#include <limits>

#include "audio/game/AudioController.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "framework/game/EnumerableExtensions.h"

namespace Game::Scripts::Sounds {
namespace {

struct ControllerState final : Engine::RuntimeSystem {
  std::vector<SoundsController::SoundPtr> playingSounds;
  SoundsController::SoundPtr backgroundMusic;
  bool debug = false;
  // The first "any voice" of a run is never within a cooldown.
  double lastVoicePlayTime = -std::numeric_limits<double>::infinity();
  // Filled by PlayAnyVoice alone and kept until the next such line replaces it, so it may hold a
  // line that has already ended.
  SoundsController::SoundPtr anySound;
};
ControllerState& State() { return Engine::Runtime::Current().GetSystem<ControllerState>(); }

void DebugLog(const std::string& text) {
  if (State().debug) Engine::Log::Info(text);
}

// Compares addresses and never reads through the pointer. A sound that is no longer listed changes
// nothing, so both hooks may fire for one sound.
void Forget(const SoundsController::Sound* sound) {
  std::erase_if(State().playingSounds, [sound](const auto& listed) { return listed.get() == sound; });
}

}  // namespace

SoundsController::SoundPtr SoundsController::CreateNewSound(const std::string& soundName) {
  auto sound = Sound::Create(soundName);
  State().playingSounds.push_back(sound);
  const Sound* raw = sound.get();
  // The hooks hold a raw pointer because a shared_ptr stored in the sound's own callbacks would
  // form a reference cycle.
  sound->OnComplete([raw] { Forget(raw); });
  sound->OnStreamStop([raw] { Forget(raw); });
  return sound;
}

SoundsController::SoundPtr SoundsController::PlaySound(const std::string& soundName) {
  DebugLog("Played sound " + soundName + " as default");
  return PlaySoundInStreamGroup(soundName, ORBEX::StreamGroup::FX);
}

SoundsController::SoundPtr SoundsController::PlaySoundInStreamGroup(const std::string& soundName,
                                                                    ORBEX::StreamGroup group) {
  auto sound = CreateNewSound(soundName);
  sound->Play(group);
  return sound;
}

SoundsController::SoundPtr SoundsController::PlayVoice(const std::string& soundName) {
  // Only an "any voice" line is cut off; a line from an earlier PlayVoice is not released here.
  if (auto any = State().anySound) any->Release(0);
  DebugLog("Played sound " + soundName + " as voice");
  return PlaySoundInStreamGroup(soundName, ORBEX::StreamGroup::VOICE);
}

SoundsController::SoundPtr SoundsController::PlayAnyVoice(const std::string& soundName, float cooldown) {
  auto& state = State();
  // Unscaled time keeps the cooldown in real seconds when the game is slowed or paused.
  const double now = Engine::Time::UnscaledTime();
  const double wait = cooldown > 0 ? cooldown : kVoiceCooldown;
  // With the default wait, after a line at 10 s a request at 14.9 s is refused and one at 15 s
  // plays. A refusal returns before the time is stamped, so repeated requests do not prolong the
  // cooldown.
  if (now - state.lastVoicePlayTime < wait) return nullptr;
  state.lastVoicePlayTime = now;
  DebugLog("Played sound " + soundName + " as any voice");
  state.anySound = PlaySoundInStreamGroup(soundName, ORBEX::StreamGroup::VOICE);
  return state.anySound;
}

SoundsController::SoundPtr SoundsController::PlayBgMusic(const std::string& soundName) {
  DebugLog("Played sound " + soundName + " as BG");
  auto& state = State();
  // Released before the new track starts, so the two never overlap.
  if (auto previous = state.backgroundMusic) previous->Release(0);
  auto music = PlaySoundInStreamGroup(soundName, ORBEX::StreamGroup::MUSIC);
  music->Loop(false, Sound::kDefaultPingStopTime);
  state.backgroundMusic = music;
  return music;
}

SoundsController::SoundPtr SoundsController::PlaySoundWithDelay(const std::string& soundName, float delay,
                                                                ORBEX::StreamGroup group) {
  auto sound = CreateNewSound(soundName);
  sound->PlayWithDelay(delay, group);
  return sound;
}

SoundsController::SoundPtr SoundsController::PlayRandomSound(const std::vector<std::string>& soundNames) {
  return PlaySound(EnumerableExtensions::GetRandomElement(soundNames));
}

void SoundsController::ReleaseSound(const SoundPtr& sound, float time) {
  if (sound) sound->Release(time);
}

void SoundsController::ReleaseSounds(const std::string& soundName) {
  // Iterates over a copy, since a release can fire the hooks, and Forget would then erase from the
  // list under the loop. The copy also keeps each sound alive until the loop ends.
  auto copy = State().playingSounds;
  for (const auto& sound : copy)
    if (sound->Name() == soundName) sound->Release(0);
}

void SoundsController::ReleaseAllSound(float time) {
  // Copied for the same reason as in ReleaseSounds. Playing background music is listed too, so it
  // is released with the rest.
  auto copy = State().playingSounds;
  for (const auto& sound : copy) sound->Release(time);
}

std::vector<SoundsController::SoundPtr> SoundsController::GetAllSound(ORBEX::StreamGroup streamGroup) {
  std::vector<SoundPtr> out;
  for (const auto& sound : State().playingSounds)
    if (sound->Group() == streamGroup) out.push_back(sound);
  return out;
}

// Returns the live list, not a copy: a caller that starts or releases sounds while iterating must
// copy it first.
const std::vector<SoundsController::SoundPtr>& SoundsController::PlayingSounds() { return State().playingSounds; }
SoundsController::SoundPtr SoundsController::BackgroundMusic() { return State().backgroundMusic; }

void SoundsController::MuteStreamGroup(ORBEX::StreamGroup streamGroup, bool mute) {
  ORBEX::AudioController::MuteStreams(streamGroup, mute, false);
}
void SoundsController::SetDebugEnabled(bool enabled) { State().debug = enabled; }
bool SoundsController::IsDebugEnabled() { return State().debug; }

}  // namespace Game::Scripts::Sounds
