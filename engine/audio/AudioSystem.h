#pragma once
// AudioSystem: the per-runtime audio state: the listener's volume and pause, the enabled
// listeners and sources, and the optional device backend. At each frame's start (the
// BeginFrame stage) it advances every source by the unscaled delta and then lets the
// backend follow. Headless runs and tests never open a device; windowed runs call
// OpenDevice(), which falls back to the silent model with one log line when none opens.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace Engine {

class AudioSource;
class AudioListener;

class AudioSystem final : public RuntimeSystem {
 public:
  AudioSystem();
  ~AudioSystem() override;

  float ListenerVolume() const { return _volume; }
  void SetListenerVolume(float volume) { _volume = volume; }
  bool ListenerPaused() const { return _paused; }
  void SetListenerPaused(bool paused) { _paused = paused; }
  // The listener that hears (the last one enabled), or null.
  AudioListener* ActiveListener() const;
  AudioListenerPose ListenerPose() const;

  void AddListener(AudioListener* listener);
  void RemoveListener(AudioListener* listener);
  void AddSource(AudioSource* source);
  void RemoveSource(AudioSource* source);
  std::vector<AudioSource*> Sources() const;

  // Opens the default OpenAL device. False, with one information line, when there is none.
  bool OpenDevice();
  // Replaces the backend (tests install a recording one); null returns to the model alone.
  void SetBackend(std::unique_ptr<AudioBackend> backend) { _backend = std::move(backend); }
  bool HasBackend() const { return _backend != nullptr; }

  // One frame of playback; the BeginFrame handler calls it with the unscaled delta.
  void Advance(double unscaledDelta);

 private:
  float _volume = 1.0f;
  bool _paused = false;
  std::vector<Ref<AudioListener>> _listeners;
  std::vector<Ref<AudioSource>> _sources;
  std::unique_ptr<AudioBackend> _backend;
  std::vector<AudioVoiceState> _voices;  // reused every frame
  int _handler = 0;
};

}  // namespace Engine
