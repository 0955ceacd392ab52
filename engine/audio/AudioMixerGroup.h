#pragma once
// AudioMixerGroup: an output bus that sources route to. Its volume and mute apply to every
// source whose output it is, on top of the source's own volume. Shared by its sources; the
// owner (the audio settings or a test) keeps it in a std::shared_ptr.
#include <algorithm>
#include <memory>
#include <string>

namespace Engine {

class AudioMixerGroup {
 public:
  static std::shared_ptr<AudioMixerGroup> Create(std::string name) {
    return std::shared_ptr<AudioMixerGroup>(new AudioMixerGroup(std::move(name)));
  }
  const std::string& Name() const { return _name; }
  float Volume() const { return _volume; }
  void SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }
  bool Mute() const { return _mute; }
  void SetMute(bool mute) { _mute = mute; }
  // The factor the bus applies to its sources' loudness.
  float Gain() const { return _mute ? 0.0f : _volume; }

 private:
  explicit AudioMixerGroup(std::string name) : _name(std::move(name)) {}
  std::string _name;
  float _volume = 1.0f;
  bool _mute = false;
};

using AudioMixerGroupPtr = std::shared_ptr<AudioMixerGroup>;

}  // namespace Engine
