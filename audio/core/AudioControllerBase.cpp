/*
 * Keeps one state for the audio of the whole program, built on first use: the stream groups in
 * settings order and a flag that says whether playing is allowed at the moment. Names are resolved
 * into clips here and travel on in an AudioHandler, whose options are chained before Start, while
 * the master volume goes straight to the listener. Calls that touch the groups pass through
 * EnsureStarted first, directly or by way of GetGroups, so whichever comes first restores the
 * saved volume and hooks into scene transitions. Those hooks stop groups and switch the flag as
 * loading proceeds.
 */
#include "audio/core/AudioControllerBase.h"

#include <charconv>
#include <memory>
#include <stdexcept>

#include "engine/audio/AudioListener.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/scene/PlayerPrefs.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/HiddenMenuExtension.h"
#include "framework/core/LocalizationManager.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/ORBEXSettings.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/core/Utils.h"

namespace ORBEX::Audio {

using SceneManagement::SceneLoaderBase;
using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

namespace {

// The groups live in owned, and groups holds plain pointers to them in the same order for handing
// out. Holding them by unique_ptr keeps their addresses fixed while the vector grows.
struct State {
  bool started = false;
  bool valid_play = true;
  std::vector<std::unique_ptr<AudioStreamContainer>> owned;
  std::vector<AudioStreamContainer*> groups;
};

// A local static is built on the first call, so the state exists even for code that runs during
// static initialisation.
State& S() {
  static State state;
  return state;
}

// Replacing the state destroys the groups, so a pointer from GetGroup must not be kept across a
// runtime reset. It also clears started, so the next call reads the settings and the saved volume
// again.
const bool resetWithRuntime = [] {
  Engine::Runtime::AddResetHook([] { S() = State{}; });
  return true;
}();

const bool hiddenMenu = HiddenMenuExtensions::AddUtility("ORBEX.Audio.AudioControllerBase", "AddMuteMusicToHiddenMenu",
                                                         0, [](Engine::Transform* parent) {
                                                           AudioControllerBase::AddMuteMusicToHiddenMenu(parent);
                                                         });

// A pause entry's seconds are written with a dot in data, whatever the device's number format.
bool TryParsePause(const std::string& text, float& seconds) {
  // Blanks around the number are cut off. A text of nothing but blanks is refused before begin is
  // used as an offset.
  std::size_t begin = text.find_first_not_of(" \t");
  std::size_t end = text.find_last_not_of(" \t");
  if (begin == std::string::npos) return false;
  const char* first = text.data() + begin;
  const char* last = text.data() + end + 1;
  // from_chars takes a minus sign but no plus, so a leading plus is stepped over.
  if (*first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, seconds);
  // The number must reach the end of the text: "1.5" is taken, "1.5s" is refused as a whole.
  return ec == std::errc() && ptr == last;
}

std::string Join(const std::vector<std::string>& entries) {
  std::string out;
  for (const auto& entry : entries) out += (out.empty() ? "" : ", ") + entry;
  return out;
}

}  // namespace

void AudioControllerBase::EnsureStarted() {
  State& s = S();
  if (s.started) return;
  // Set before the work below, so a call back into this class during start-up returns at once
  // instead of building the groups twice.
  s.started = true;
  s.valid_play = true;
  const float volume = Engine::PlayerPrefs::GetFloat(main_volume_settings_pref, 1.0f);
  Engine::AudioListener::SetVolume(volume);
  Engine::AudioListener::SetPause(false);
  // Ads follow the restored volume from the start, and anything below 0.01 counts as silent for
  // them.
  ADS::Core::AdsInterop::SetMuteSounds(volume < 0.01f);
  const auto& entries = ORBEXSettings::settings().audio_groups;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The position in the settings is the index GetGroup takes, and it also selects the default
    // name, so reordering the entries changes which group a call reaches.
    s.owned.push_back(std::make_unique<AudioStreamContainer>(entries[i], AudioGroupSettings::GetDefaultNameGroup(
                                                                             static_cast<int>(i))));
    s.groups.push_back(s.owned.back().get());
  }
  SceneLoaderBase::OnScreenObscured().Add(&AudioControllerBase::OnSceneTransitionStart);
  SceneLoaderBase::AddLoadProgressHandler(&AudioControllerBase::OnSceneLoadProgressChange);
}

AudioHandler AudioControllerBase::Play(const std::vector<std::string>& sound) {
  EnsureStarted();
  if (sound.empty()) {
    ORBEXDebugExtensions::Error(ORBEXDebug::Audio, "ArgumentNull - Audio clip names can not be empty!");
    return AudioHandler();
  }
  // A single entry takes no part in the pause handling and is looked up as a name as it stands. If
  // nothing is found, the handler is empty.
  if (sound.size() == 1) {
    auto clip = GetSound(sound.front());
    return clip ? AudioHandler({clip}) : AudioHandler();
  }
  const std::string pausePrefix = PAUSE;
  float pause = 0;
  std::vector<Engine::AudioClipPtr> clips;
  std::vector<float> intervals;
  for (const auto& entry : sound) {
    if (entry.rfind(pausePrefix, 0) == 0) {
      float seconds = 0;
      // Pauses add up until a clip takes them: "a", "||0.5", "||0.25", "b" gives the intervals 0
      // and 0.75. An unreadable pause adds nothing and is not looked up as a sound.
      if (TryParsePause(entry.substr(pausePrefix.size()), seconds)) pause += seconds;
      continue;
    }
    auto clip = GetSound(entry);
    // A missing clip leaves the collected pause in place for the next one found, so intervals and
    // clips stay paired: "a", "||1", a missing name, "b" still puts 1 second before "b".
    if (!clip) continue;
    intervals.push_back(pause);
    clips.push_back(std::move(clip));
    pause = 0;
  }
  if (clips.empty()) {
    ORBEXDebugExtensions::Error(ORBEXDebug::Audio, "No sound was found for a queue! Sound Names: " + Join(sound));
    return AudioHandler();
  }
  // A pause behind the last clip becomes one interval more than there are clips: "a", "||2" gives
  // 0 and 2 for a single clip.
  if (pause > 0) intervals.push_back(pause);
  AudioHandler handler(std::move(clips));
  handler.Intervals(std::move(intervals));
  return handler;
}

AudioHandler AudioControllerBase::Play(const std::vector<Engine::AudioClipPtr>& clip) {
  EnsureStarted();
  if (clip.empty()) {
    ORBEXDebugExtensions::Error(ORBEXDebug::Audio, "ArgumentNull - AudioClips can not be empty!");
    return AudioHandler();
  }
  if (!clip.front()) {
    ORBEXDebugExtensions::Error(ORBEXDebug::Audio, "You're trying to play a NULL AudioClip! Check it.");
    return AudioHandler();
  }
  return AudioHandler(clip);
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<std::string>& sound) {
  // An empty list has nothing to draw from, so it goes to Play for the error message and the empty
  // handler.
  if (sound.empty()) return Play(sound);
  // The draw relies on an exclusive upper bound: two names must give index 0 or 1, as 2 would lie
  // past the end.
  return Play(std::vector<std::string>{sound[Engine::Random::Range(0, static_cast<int>(sound.size()))]});
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<Engine::AudioClipPtr>& clip) {
  if (clip.empty()) return Play(clip);
  return Play(std::vector<Engine::AudioClipPtr>{clip[Engine::Random::Range(0, static_cast<int>(clip.size()))]});
}

// When the name is not found, the same chain runs on an empty handler, so callers should look at
// the returned sound before relying on it.
PlayingSound AudioControllerBase::PlayMusic(const std::string& name, float volume, bool loop) {
  return Play(std::vector<std::string>{name})
      .Group(AudioGroupSettings::MUSIC)
      .Volume(volume)
      .AllowDuplicate(false)
      .Loop(loop)
      .Start();
}

PlayingSound AudioControllerBase::PlayMusic(const Engine::AudioClipPtr& clip, float volume, bool loop) {
  return Play(std::vector<Engine::AudioClipPtr>{clip})
      .Group(AudioGroupSettings::MUSIC)
      .Volume(volume)
      .AllowDuplicate(false)
      .Loop(loop)
      .Start();
}

PlayingSound AudioControllerBase::PlayVoice(const std::string& snd_name, float volume_override, bool loop) {
  return Play(std::vector<std::string>{snd_name})
      .Group(AudioGroupSettings::VOICE)
      .Volume(volume_override)
      .AllowDuplicate(false)
      .Loop(loop)
      .Start();
}

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
  EnsureStarted();
  Engine::AudioListener::SetVolume(volume);
  // Without saving, only the listener changes. The stored volume and the ads' mute keep their
  // values, so the change lasts until the next start at most.
  if (!save_prefs) return;
  Engine::PlayerPrefs::SetFloat(main_volume_settings_pref, volume);
  ADS::Core::AdsInterop::SetMuteSounds(volume < 0.01f);
  // Written to disk at the next frame, so a mute survives the process being killed.
  NextFrameCall::SavePrefs();
}

float AudioControllerBase::GetVolume() {
  EnsureStarted();
  return Engine::AudioListener::Volume();
}

void AudioControllerBase::Mute(bool main_mute, bool save_prefs) { SetVolume(main_mute ? 0.0f : 1.0f, save_prefs); }
// This asks for exactly zero, unlike the ads' limit of 0.01: at a saved volume of 0.005 ads are
// muted but this answers false.
bool AudioControllerBase::IsMuted() { return GetVolume() == 0.0f; }

void AudioControllerBase::Pause(bool param) {
  EnsureStarted();
  Engine::AudioListener::SetPause(param);
}

bool AudioControllerBase::IsPaused() {
  EnsureStarted();
  return Engine::AudioListener::IsPaused();
}

// Master silence decides first; otherwise one unmuted group is enough. With no groups at all the
// answer is false.
bool AudioControllerBase::IsEnabledSounds() {
  if (GetVolume() == 0.0f) return false;
  for (auto* group : GetGroups())
    if (!group->IsMuted()) return true;
  return false;
}

AudioStreamContainer* AudioControllerBase::GetGroup(int index) {
  EnsureStarted();
  const auto& groups = S().groups;
  if (index >= 0 && index < static_cast<int>(groups.size())) return groups[static_cast<std::size_t>(index)];
  // The exception is built for the log and not thrown. With three groups, index 3 logs "no audio
  // group 3 among 3" and the caller gets null.
  Utils::LogException(std::out_of_range("no audio group " + std::to_string(index) + " among " +
                                        std::to_string(groups.size())),
                      "Audio Groups are not initialized!");
  return nullptr;
}

const std::vector<AudioStreamContainer*>& AudioControllerBase::GetGroups() {
  EnsureStarted();
  return S().groups;
}

std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups(bool music_like) {
  std::vector<AudioStreamContainer*> out;
  for (auto* group : GetGroups())
    if (group->IsMusicLike() == music_like) out.push_back(group);
  return out;
}

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
  for (auto* group : GetGroups(false)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
  for (auto* group : GetGroups(true)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::MuteAllGroups(bool mute, bool save_prefs) {
  for (auto* group : GetGroups()) group->Mute(mute, save_prefs);
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) { MuteAllGroups(mute, save_prefs); }
void AudioControllerBase::EnableSounds(bool enable, bool save_prefs) { MuteAllGroups(!enable, save_prefs); }

Engine::AudioClipPtr AudioControllerBase::GetSound(const std::string& snd_name) {
  return LocalizationManager::GetSound(snd_name);
}

int AudioControllerBase::StopSound(const std::string& snd_name, float fade_duration) {
  int count = 0;
  // No early exit here, since the same name may be playing in several groups and the result counts
  // them all.
  for (auto* group : GetGroups()) count += group->StopSound(snd_name, fade_duration);
  return count;
}

bool AudioControllerBase::IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence) {
  for (auto* group : GetGroups())
    if (group->IsSoundPlaying(snd_name, searchInWholeSequence)) return true;
  return false;
}

void AudioControllerBase::Release(bool leave_music) {
  if (leave_music) {
    ReleaseLeaveMusic();
    return;
  }
  for (auto* group : GetGroups()) group->StopSounds(0);
}

void AudioControllerBase::ReleaseLeaveMusic() {
  for (auto* group : GetGroups(false)) group->StopSounds(0);
}

bool AudioControllerBase::IsValidPlay() {
  EnsureStarted();
  State& s = S();
  // Frees a flag left false when a transition ended without reporting progress above 0.5: once no
  // level is loading, playing is allowed again. Asking can therefore change the state.
  if (!s.valid_play && !SceneLoaderBase::IsLoadingLevel()) s.valid_play = true;
  return s.valid_play;
}

void AudioControllerBase::ReleaseOnChangeScene(bool enabled) {
  EnsureStarted();
  // Removed in both cases, so enabling twice does not register the handler twice. The progress
  // handler stays registered, so the flag keeps following the load even when this is disabled.
  SceneLoaderBase::OnScreenObscured().Remove(&AudioControllerBase::OnSceneTransitionStart);
  if (enabled) SceneLoaderBase::OnScreenObscured().Add(&AudioControllerBase::OnSceneTransitionStart);
}

void AudioControllerBase::OnSceneTransitionStart() {
  ReleaseLeaveMusic();
  S().valid_play = false;
}

// The limit is strict: 0.5 still refuses and 0.51 allows. Each report sets the flag anew, so a
// later load that starts near 0 refuses again.
void AudioControllerBase::OnSceneLoadProgressChange(float percent) { S().valid_play = percent > 0.5f; }

void AudioControllerBase::AddMuteMusicToHiddenMenu(Engine::Transform* parent) {
  AudioStreamContainer* music = GetGroup(AudioGroupSettings::MUSIC);
  // The toggle reads on when the group exists and is not muted, hence the inverted value passed to
  // Mute, where false keeps the choice out of the saved preferences. The callback fetches the
  // group again instead of capturing the pointer, which would dangle after a runtime reset.
  HiddenMenuControls::AddToggle(parent, "Enable Music", music && !music->IsMuted(), [](bool on) {
    if (auto* group = GetGroup(AudioGroupSettings::MUSIC)) group->Mute(!on, false);
  });
}

}  // namespace ORBEX::Audio
