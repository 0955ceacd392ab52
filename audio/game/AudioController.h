#pragma once
// AudioController: the game's audio facade, the framework's facade with the stream groups
// addressed by StreamGroup. Every PlaySound builds a request, configures it in the order the
// parameters come and starts it at once; duplicates stay allowed. The overloads with a
// caller's source play on that source (a null one means a pooled source of the group) and
// return the time left of what started: about the clip's length, a sequence's whole length,
// or 0.1 when nothing plays. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "audio/core/AudioControllerBase.h"
#include "audio/core/AudioStreamContainer.h"
#include "audio/core/PlayingSound.h"
#include "audio/game/StreamGroup.h"
#include "engine/audio/AudioClip.h"

namespace Engine {
class AudioSource;
}

namespace ORBEX {

class AudioController : public Audio::AudioControllerBase {
 public:
  using Callback = std::function<void()>;

  AudioController() = delete;

  using AudioControllerBase::GetGroup;
  // Null, with an error naming the group, when the settings define no group for it.
  static Audio::AudioStreamContainer* GetGroup(StreamGroup group);

  static void SetStreamsVolume(StreamGroup group, float volume);
  static void SetStreamsVolume(float volume, StreamGroup group);
  static void SetStreamsVolume(float volume, bool is_music);
  static float GetGroupVolume(StreamGroup group);
  static float GetStreamVolume(StreamGroup group);
  static void MuteStreams(StreamGroup group, bool param, bool save_settings = false);
  // Mutes or unmutes the MUSIC group and saves it.
  static void EnableMusic(bool param);
  using AudioControllerBase::StopSound;
  static int StopSound(const std::string& snd_name, StreamGroup group);
  using AudioControllerBase::Release;
  static void Release(StreamGroup group);
  using AudioControllerBase::IsSoundPlaying;
  // The current clips of the group only, not whole sequences.
  static bool IsSoundPlaying(const std::string& snd_name, StreamGroup group);

  static Audio::PlayingSound PlaySound(const Engine::AudioClipPtr& clip, StreamGroup group = StreamGroup::FX,
                                       float volume_override = 1, bool loop = false);
  static Audio::PlayingSound PlaySound(const std::string& snd_name, StreamGroup group = StreamGroup::FX,
                                       float volume_override = 1, bool loop = false);
  static Audio::PlayingSound PlaySound(const std::vector<Engine::AudioClipPtr>& clips,
                                       StreamGroup group = StreamGroup::FX, const std::vector<float>& intervals = {},
                                       float volume_override = 1, bool loop = false);
  // The names follow the sequence syntax ("||" + seconds is a pause); an interval above 0
  // is waited before every clip.
  static Audio::PlayingSound PlaySound(const std::vector<std::string>& snd_name, StreamGroup group = StreamGroup::FX,
                                       float interval = 0, float volume_override = 1, bool loop = false);

  static float PlaySound(const Engine::AudioClipPtr& clip, Engine::AudioSource* custom_src, StreamGroup group,
                         float volume_override = 1, bool loop = false, float pitch = 1, Callback on_complete = {});
  static float PlaySound(const std::string& snd_name, Engine::AudioSource* custom_src,
                         StreamGroup group = StreamGroup::FX, float volume_override = 1, bool loop = false,
                         float pitch = 1, Callback on_complete = {});
  static float PlaySound(const std::vector<Engine::AudioClipPtr>& clips, Engine::AudioSource* custom_src,
                         StreamGroup group = StreamGroup::FX, const std::vector<float>& intervals = {},
                         float volume_override = 1, bool loop = false, float pitch = 1, Callback on_complete = {});
  static float PlaySound(const std::vector<std::string>& snd_name, Engine::AudioSource* custom_src,
                         StreamGroup group = StreamGroup::FX, float interval = 0, float volume_override = 1,
                         bool loop = false, float pitch = 1, Callback on_complete = {});
};

}  // namespace ORBEX
