/*
 * Manages the streams of one named group: it hands out sources and applies volume, mute and stop
 * requests to its streams together. Group volume and mute are read from PlayerPrefs under the
 * group's name and written back only on request. Elements drops streams whose source is gone and
 * returns a copy, so callbacks raised by a stop can bind or unbind streams while a caller is still
 * looping. Outside listeners are told of stops and volume changes, and are asked about playing
 * sounds when the group's own streams have no match.
 */
#include "audio/core/AudioStreamContainer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "audio/core/AudioStream.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/PlayerPrefs.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/Utils.h"

namespace ORBEX::Audio {

using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

namespace {
// A group volume is a share of full loudness; anything else (and not a number) is clamped.
float ClampVolume(float volume) { return volume > 0 ? std::min(volume, 1.0f) : 0.0f; }

// The classic locale keeps the decimal point whatever the global locale is: 0.5 is written as 0.5,
// not 0,5.
std::string NumberText(float value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

// Compared with the count before a new stream is added, so the first warning comes when the 17th
// is made.
constexpr int kStreamsWarningCount = 16;
}  // namespace

// With nothing saved the group starts at volume 1 and unmuted. The keys are built from the name
// alone, so two groups of the same name would share their saved values.
AudioStreamContainer::AudioStreamContainer(AudioGroupSettings settings, std::string name)
    : stream_type_name(std::move(name)), group_settings(settings), solo_playing(settings.isSoloGroup) {
  volume = Engine::PlayerPrefs::GetFloat(settings_volume_pref + stream_type_name, 1.0f);
  mute = Engine::PlayerPrefs::GetInt(settings_muted_pref + stream_type_name, 0) == 1;
  SourceHolder();
}

AudioStreamContainer::~AudioStreamContainer() { CoroutineHandler::Stop(fadeVolumeAction); }

// Makes the holder on first use, and again if it has been destroyed, so callers get a live object.
// It is kept across scene loads.
Engine::GameObject* AudioStreamContainer::SourceHolder() {
  if (!src_parent) {
    auto* holder = Engine::GameObject::Create("[" + stream_type_name + "] AudioSources");
    Engine::Object::DontDestroyOnLoad(holder);
    src_parent = holder;
  }
  return src_parent.Get();
}

// Lost streams leave elements before any of them is stopped: Stop runs callbacks that may come
// back into this group, and they must find a list without dead streams. Stop does nothing for a
// stream that was idle.
void AudioStreamContainer::PruneLostStreams() {
  std::vector<std::shared_ptr<AudioStream>> lost;
  for (const auto& stream : elements)
    if (!*stream) lost.push_back(stream);
  if (lost.empty()) return;
  std::erase_if(elements, [](const std::shared_ptr<AudioStream>& s) { return !*s; });
  // A sound whose source went with its owner has ended: its stop callbacks and handles hear so.
  for (const auto& stream : lost) stream->Stop();
}

// The copy also shares ownership, so a stream unbound in the middle of a loop lives until the loop
// is done with it.
std::vector<std::shared_ptr<AudioStream>> AudioStreamContainer::Elements() {
  PruneLostStreams();
  return elements;
}

void AudioStreamContainer::HandleTimeScale(bool value) {
  handle_time_scale = value;
  for (const auto& stream : Elements())
    if (auto* source = stream->Source()) source->SetPitch(stream->OwnPitch());
}

void AudioStreamContainer::ApplyVolumeToStreams() {
  for (const auto& stream : Elements()) stream->ApplyGroupVolume(VolumeMultiplierForStreams());
}

void AudioStreamContainer::RaiseVolumeChanged(float effective) {
  // A copy is walked because a listener may add or remove listeners. The first one to throw ends
  // the round.
  const auto listeners = groupVolumeChanged;
  for (const auto& listener : listeners) {
    try {
      listener(effective);
    } catch (const std::exception& e) {
      Utils::LogException(e, "Audio group " + stream_type_name);
      return;
    } catch (...) {
      Utils::LogUnknownException("Audio group " + stream_type_name);
      return;
    }
  }
}

// Passes the counter to the listeners in turn and returns it as it then stands. An exception ends
// the round but not the call: the caller still gets a count.
int AudioStreamContainer::RaiseCounter(std::vector<CounterCallback>& listeners, const std::string& snd_name,
                                       int counter) {
  const auto copy = listeners;
  for (const auto& listener : copy) {
    try {
      listener(snd_name, counter);
    } catch (const std::exception& e) {
      Utils::LogException(e, "Audio group " + stream_type_name);
      break;
    } catch (...) {
      Utils::LogUnknownException("Audio group " + stream_type_name);
      break;
    }
  }
  return counter;
}

void AudioStreamContainer::SetVolume(float value, bool save_prefs) {
  value = ClampVolume(value);
  if (save_prefs) {
    Engine::PlayerPrefs::SetFloat(settings_volume_pref + stream_type_name, value);
    NextFrameCall::SavePrefs();
  }
  // The volume field is stored last, so the products here are built from value and not from the
  // field.
  for (const auto& stream : Elements()) stream->ApplyGroupVolume(group_settings.volume_multiplier * value);
  RaiseVolumeChanged(group_settings.volume_multiplier * value);
  volume = value;
}

void AudioStreamContainer::SetVolume(float value, float duration, bool save_prefs) {
  // Written as a negation so that a duration that is not a number also takes the immediate path.
  if (!(duration > 0)) {
    SetVolume(value, save_prefs);
    return;
  }
  if (save_prefs) {
    // The final value is saved at the start, so quitting in the middle of a fade still keeps the
    // target.
    Engine::PlayerPrefs::SetFloat(settings_volume_pref + stream_type_name, ClampVolume(value));
    NextFrameCall::SavePrefs();
  }
  // Two fades at once would both move volume, so the earlier one is stopped.
  CoroutineHandler::Stop(fadeVolumeAction);
  fadeVolumeAction = CoroutineHandler::Start(FadeGroupVolume(value, duration));
}

Engine::Routine AudioStreamContainer::FadeGroupVolume(float target, float duration) {
  constexpr float kStepSeconds = 0.2f;
  target = ClampVolume(target);
  const float step = (1.0f / duration) * std::abs(volume - target) * kStepSeconds;
  while (true) {
    if (volume == target) {
      fadeVolumeAction = {};
      co_return;
    }
    const float distance = target - volume;
    // A step within rounding of the rest lands on the target.
    volume = std::abs(distance) <= step * 1.0001f ? target : volume + (distance > 0 ? step : -step);
    ApplyVolumeToStreams();
    RaiseVolumeChanged(VolumeMultiplierForStreams());
    auto wait = Engine::Wait::RealSeconds(kStepSeconds);
    co_await wait;
  }
}

void AudioStreamContainer::Mute(bool param, bool save_prefs) {
  mute = param;
  if (save_prefs) {
    Engine::PlayerPrefs::SetInt(settings_muted_pref + stream_type_name, param ? 1 : 0);
    NextFrameCall::SavePrefs();
  }
  for (const auto& stream : Elements()) stream->ApplyGroupMute(param);
  groupMuted.Invoke(param);
}

// A sequence matches if any of its clips has the name, even one not sounding now. The count is of
// streams told to stop, including those still fading. An empty name returns 0 without telling the
// listeners.
int AudioStreamContainer::StopSound(const std::string& snd_name, float fade_duration) {
  if (snd_name.empty()) return 0;
  ORBEXDebugExtensions::Log(ORBEXDebug::Audio, "StopSound " + snd_name + " with fade " + NumberText(fade_duration));
  int count = 0;
  for (const auto& stream : Elements()) {
    if (!stream->IsPlayingClip(snd_name, true)) continue;
    stream->Stop(fade_duration);
    ++count;
  }
  return RaiseCounter(stopSound, snd_name, count);
}

void AudioStreamContainer::StopSounds(float fade_duration) {
  const auto streams = Elements();
  for (const auto& stream : streams) stream->Stop(fade_duration);
  // An empty name tells listeners that no single sound was meant; StopSound never passes one.
  RaiseCounter(stopSound, "", static_cast<int>(streams.size()));
}

bool AudioStreamContainer::IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence) {
  if (snd_name.empty()) return false;
  for (const auto& stream : Elements())
    if (stream->IsPlayingClip(snd_name, searchInWholeSequence)) return true;
  // Listeners are asked only when no stream of the group matches, starting from 0.
  return RaiseCounter(soundPlayingRequest, snd_name, 0) > 0;
}

bool AudioStreamContainer::IsSoundPlayingAny() {
  for (const auto& stream : Elements())
    if (stream->IsPlaying()) return true;
  return RaiseCounter(soundPlayingRequest, "", 0) > 0;
}

PlayingSound AudioStreamContainer::GetPlaying(const std::string& snd_name) {
  if (snd_name.empty()) return PlayingSound::Empty();
  for (const auto& stream : Elements())
    if (stream->IsPlayingClip(snd_name, true)) return PlayingSound(stream);
  return PlayingSound::Empty();
}

std::vector<PlayingSound> AudioStreamContainer::GetAllPlaying() {
  std::vector<PlayingSound> out;
  for (const auto& stream : Elements())
    if (stream->IsPlaying()) out.emplace_back(stream);
  return out;
}

// In a solo group the streams are stopped before a new sound, except those with a completion
// listener, which play on beside it. Stop(0) uses the fading overload, where a zero duration stops
// at once.
void AudioStreamContainer::OnPrepareNewSound() {
  if (!solo_playing) return;
  const auto streams = Elements();
  int count = static_cast<int>(streams.size());
  for (const auto& stream : streams) {
    if (stream->HasCompleteListeners()) {
      --count;
      ORBEXDebugExtensions::Error(ORBEXDebug::Audio, "[" + stream_type_name + "] Sound " + stream->GetClipName() +
                                                         " cannot be stopped due to SOLO playback, as it has "
                                                         "listeners for OnComplete.");
      continue;
    }
    stream->Stop(0);
  }
  RaiseCounter(stopSound, "", count);
}

// Only streams on the holder are reused; one on another object belongs to that object's source.
// The stream returned is not marked as taken, so a second call before Play may return the same
// one.
std::shared_ptr<AudioStream> AudioStreamContainer::GetEmpty() {
  Engine::GameObject* holder = SourceHolder();
  const auto streams = Elements();
  for (const auto& stream : streams)
    if (stream->IsAttachedTo(holder) && !stream->IsPlaying()) return stream;
  ORBEXDebugExtensions::Log(ORBEXDebug::Audio, "Creating new stream on group " + stream_type_name);
  if (Engine::Application::IsEditor() && static_cast<int>(streams.size()) >= kStreamsWarningCount) {
    std::string text = "Too many [" + std::to_string(streams.size()) + "] sound streams are created for " +
                       stream_type_name +
                       " group.\nIt is recommended to take measures to reduce their number.\nList active streams "
                       "now:\n";
    int position = 0;
    for (const auto& stream : streams)
      if (stream->IsPlaying()) text += std::to_string(++position) + ". " + stream->GetClipName() + "\n";
    ORBEXDebugExtensions::Error(ORBEXDebug::Audio, text);
  }
  // Create binds the new stream to this group, so it is not added to elements here.
  return AudioStream::Create(holder->AddComponent<Engine::AudioSource>(), this);
}

// A stream is listed once, or group actions would reach it twice. A null pointer is ignored.
void AudioStreamContainer::BindStream(const std::shared_ptr<AudioStream>& stream) {
  if (stream && std::find(elements.begin(), elements.end(), stream) == elements.end()) elements.push_back(stream);
}

// Compares raw addresses because Stop passes this. The erased entry may be the last owner, which
// is why Stop holds its own reference.
void AudioStreamContainer::UnbindStream(const AudioStream* stream) {
  std::erase_if(elements, [stream](const std::shared_ptr<AudioStream>& s) { return s.get() == stream; });
}

void AudioStreamContainer::AddSoundPlayingRequest(CounterCallback callback) {
  soundPlayingRequest.push_back(std::move(callback));
}
// Removes every equal entry, so a callback added twice is gone after one call.
void AudioStreamContainer::RemoveSoundPlayingRequest(const CounterCallback& callback) {
  std::erase(soundPlayingRequest, callback);
}
void AudioStreamContainer::AddStopSound(CounterCallback callback) { stopSound.push_back(std::move(callback)); }
void AudioStreamContainer::RemoveStopSound(const CounterCallback& callback) { std::erase(stopSound, callback); }
void AudioStreamContainer::AddGroupVolumeChanged(VolumeCallback callback) {
  groupVolumeChanged.push_back(std::move(callback));
}
void AudioStreamContainer::RemoveGroupVolumeChanged(const VolumeCallback& callback) {
  std::erase(groupVolumeChanged, callback);
}

}  // namespace ORBEX::Audio
