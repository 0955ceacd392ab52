/*
 * Maps StreamGroup values onto the integer-indexed groups of AudioControllerBase. Calls on a
 * group's container look it up through GetGroup and do nothing, or return 0 or false, when it is
 * null. The PlaySound overloads do not use that look-up: they build a request with Play, pass it
 * the group's index and the other settings, and start it. Those without a source parameter return
 * the handle; the others hand the source to Start and return the handle's time left.
 */
#include "audio/game/AudioController.h"

#include <string>

#include "engine/core/Log.h"

namespace ORBEX {
namespace {

// The enumerator's value is the group's position in the settings' list, so the enum and that list
// must keep the same order.
int Index(StreamGroup group) { return static_cast<int>(group); }

// Every clip waits the interval before it plays: added to the pauses the sequence already
// holds, or, when it holds none, one pause per name.
void AddInterval(Audio::AudioHandler& request, std::size_t names, float interval) {
  // For two names and 0.5 this passes {0.5, 0.5}. Zero or a negative interval adds nothing. The
  // count is of list entries, so a "||" pause entry counts too.
  if (interval > 0) request.AddIntervals(std::vector<float>(names, interval));
}

}  // namespace

Audio::AudioStreamContainer* AudioController::GetGroup(StreamGroup group) {
  const auto& groups = GetGroups();
  const int index = Index(group);
  // Both ends are checked because an enum value can be cast from any integer, and the settings may
  // define fewer groups than the enum names. With two groups, index 2 is refused.
  if (index < 0 || index >= static_cast<int>(groups.size())) {
    Engine::Log::Error("AudioController: no stream group " + std::to_string(index) + " (the project settings define " +
                       std::to_string(groups.size()) + " audio groups)");
    return nullptr;
  }
  return groups[static_cast<std::size_t>(index)];
}

void AudioController::SetStreamsVolume(StreamGroup group, float volume) {
  if (auto* container = GetGroup(group)) container->Volume(volume);
}
void AudioController::SetStreamsVolume(float volume, StreamGroup group) { SetStreamsVolume(group, volume); }
// Chooses between the framework's music and sounds setters instead of addressing one group.
void AudioController::SetStreamsVolume(float volume, bool is_music) {
  if (is_music) SetMusicVolume(volume, false);
  else SetSoundsVolume(volume, false);
}

float AudioController::GetGroupVolume(StreamGroup group) {
  auto* container = GetGroup(group);
  // A missing group reads as 0, the same as a silenced one; only the logged error tells them
  // apart.
  return container ? container->Volume() : 0.0f;
}
float AudioController::GetStreamVolume(StreamGroup group) { return GetGroupVolume(group); }

void AudioController::MuteStreams(StreamGroup group, bool param, bool save_settings) {
  if (auto* container = GetGroup(group)) container->Mute(param, save_settings);
}
// The parameter is inverted, since the group stores a mute: enabling music passes false. The last
// argument asks for the mute to be saved, which MuteStreams does not do by default.
void AudioController::EnableMusic(bool param) { MuteStreams(StreamGroup::MUSIC, !param, true); }

int AudioController::StopSound(const std::string& snd_name, StreamGroup group) {
  auto* container = GetGroup(group);
  // The result comes from the container; 0 also stands for a missing group.
  return container ? container->StopSound(snd_name, 0) : 0;
}
void AudioController::Release(StreamGroup group) {
  if (auto* container = GetGroup(group)) container->StopSounds(0);
}
bool AudioController::IsSoundPlaying(const std::string& snd_name, StreamGroup group) {
  auto* container = GetGroup(group);
  return container && container->IsSoundPlaying(snd_name, false);
}

Audio::PlayingSound AudioController::PlaySound(const Engine::AudioClipPtr& clip, StreamGroup group,
                                               float volume_override, bool loop) {
  // A single clip is wrapped in a one-element list, so it takes the same path as a sequence.
  return Play(std::vector<Engine::AudioClipPtr>{clip}).Group(Index(group)).Volume(volume_override).Loop(loop).Start();
}
Audio::PlayingSound AudioController::PlaySound(const std::string& snd_name, StreamGroup group, float volume_override,
                                               bool loop) {
  return Play(std::vector<std::string>{snd_name}).Group(Index(group)).Volume(volume_override).Loop(loop).Start();
}
Audio::PlayingSound AudioController::PlaySound(const std::vector<Engine::AudioClipPtr>& clips, StreamGroup group,
                                               const std::vector<float>& intervals, float volume_override, bool loop) {
  return Play(clips).Group(Index(group)).Volume(volume_override).Loop(loop).Intervals(intervals).Start();
}
Audio::PlayingSound AudioController::PlaySound(const std::vector<std::string>& snd_name, StreamGroup group,
                                               float interval, float volume_override, bool loop) {
  // The request is kept in a variable because AddInterval changes it by reference. The pauses have
  // to be added before Start, which begins playing at once.
  auto request = Play(snd_name);
  request.Group(Index(group)).Volume(volume_override).Loop(loop);
  AddInterval(request, snd_name.size(), interval);
  return request.Start();
}

// The cast uses PlayingSound's explicit float conversion, which is TimeLeft. The handle itself is
// dropped, so a caller who must stop or fade the sound later should use an overload that returns
// it.
float AudioController::PlaySound(const Engine::AudioClipPtr& clip, Engine::AudioSource* custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, Callback on_complete) {
  auto request = Play(std::vector<Engine::AudioClipPtr>{clip});
  // The callback is moved into the request, so the parameter must not be used after this line.
  request.Group(Index(group)).Volume(volume_override).Loop(loop).Pitch(pitch).OnComplete(std::move(on_complete));
  return static_cast<float>(request.Start(custom_src));
}
float AudioController::PlaySound(const std::string& snd_name, Engine::AudioSource* custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, Callback on_complete) {
  auto request = Play(std::vector<std::string>{snd_name});
  request.Group(Index(group)).Volume(volume_override).Loop(loop).Pitch(pitch).OnComplete(std::move(on_complete));
  return static_cast<float>(request.Start(custom_src));
}
float AudioController::PlaySound(const std::vector<Engine::AudioClipPtr>& clips, Engine::AudioSource* custom_src,
                                 StreamGroup group, const std::vector<float>& intervals, float volume_override,
                                 bool loop, float pitch, Callback on_complete) {
  // Unlike the overload for names, the intervals are a list handed over as it is, with no value
  // repeated per clip.
  auto request = Play(clips);
  request.Group(Index(group))
      .Volume(volume_override)
      .Loop(loop)
      .Intervals(intervals)
      .Pitch(pitch)
      .OnComplete(std::move(on_complete));
  return static_cast<float>(request.Start(custom_src));
}
float AudioController::PlaySound(const std::vector<std::string>& snd_name, Engine::AudioSource* custom_src,
                                 StreamGroup group, float interval, float volume_override, bool loop, float pitch,
                                 Callback on_complete) {
  auto request = Play(snd_name);
  request.Group(Index(group)).Volume(volume_override).Loop(loop).Pitch(pitch).OnComplete(std::move(on_complete));
  // Comes after the chained settings and before Start, as in the overload without a source.
  AddInterval(request, snd_name.size(), interval);
  return static_cast<float>(request.Start(custom_src));
}

}  // namespace ORBEX
