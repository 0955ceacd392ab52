/*
 * Keeps the enabled listeners and sources in lists of references that may go stale, and advances
 * playback once per frame from a runtime stage handler. Each frame first moves every source, then,
 * if a backend is set, gathers their voices with gain and position and passes them on with the
 * listener's pose. The backend receives results only; nothing flows back into the model.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

AudioSystem::AudioSystem() {
  _handler = Runtime::Current().AddStageHandler(FrameOrder::kAudio, [this] { Advance(Time::UnscaledDeltaTime()); });
}

AudioSystem::~AudioSystem() {
  // The handler captures this object, so it must not outlive it. The runtime may already be gone
  // here, hence the null check.
  if (auto* runtime = Runtime::CurrentOrNull()) runtime->RemoveStageHandler(_handler);
}

AudioListener* AudioSystem::ActiveListener() const {
  for (auto it = _listeners.rbegin(); it != _listeners.rend(); ++it)
    if (AudioListener* listener = it->Get()) return listener;
  return nullptr;
}

AudioListenerPose AudioSystem::ListenerPose() const {
  AudioListenerPose pose;
  if (AudioListener* listener = ActiveListener()) {
    const Transform* t = listener->GetTransform();
    pose.position = t->Position();
    pose.forward = t->Forward();
    pose.up = t->Up();
  }
  return pose;
}

void AudioSystem::AddListener(AudioListener* listener) {
  // Dropping an existing entry before appending moves a listener added again to the end, where it
  // becomes the active one, and keeps it from counting as a second listener.
  std::erase_if(_listeners, [&](const Ref<AudioListener>& l) { return !l || l.Get() == listener; });
  if (!_listeners.empty())
    Log::Warning("AudioListener: more than one enabled listener; '" + listener->GetGameObject()->Name() + "' hears");
  _listeners.emplace_back(listener);
}

void AudioSystem::RemoveListener(AudioListener* listener) {
  std::erase_if(_listeners, [&](const Ref<AudioListener>& l) { return !l || l.Get() == listener; });
}

void AudioSystem::AddSource(AudioSource* source) {
  // A duplicate entry would advance the source twice per frame.
  if (std::none_of(_sources.begin(), _sources.end(), [&](const auto& s) { return s.Get() == source; }))
    _sources.emplace_back(source);
}

void AudioSystem::RemoveSource(AudioSource* source) {
  std::erase_if(_sources, [&](const Ref<AudioSource>& s) { return !s || s.Get() == source; });
}

std::vector<AudioSource*> AudioSystem::Sources() const {
  std::vector<AudioSource*> out;
  for (const auto& s : _sources)
    if (AudioSource* source = s.Get()) out.push_back(source);
  return out;
}

bool AudioSystem::OpenDevice() {
  // Opened into a local first, so a failed attempt leaves the current backend in place.
  std::unique_ptr<AudioBackend> backend;
  if (!OpenALBackend::Open(backend)) return false;
  _backend = std::move(backend);
  return true;
}

void AudioSystem::Advance(double unscaledDelta) {
  // The loops below use each reference unchecked and rely on this removal.
  std::erase_if(_sources, [](const Ref<AudioSource>& s) { return !s; });
  // Sources may be stopped or destroyed by nothing here, but copy anyway: Advance touches
  // only the source itself.
  for (const auto& s : _sources) s->Advance(unscaledDelta, _paused);
  if (!_backend) return;

  _voices.clear();
  std::vector<AudioSource::Voice> sourceVoices;
  for (const auto& s : _sources) {
    AudioSource* source = s.Get();
    sourceVoices.clear();
    source->CollectVoices(sourceVoices);
    if (sourceVoices.empty()) continue;
    const float gain = source->EffectiveGain();
    const bool held = source->IsHeld(_paused);
    const Vector3 position = source->GetTransform()->Position();
    for (const auto& v : sourceVoices) {
      // A source gain of 0.5 and a one-shot scale of 0.5 give 0.25. One-shots never loop, even on
      // a looping source.
      _voices.push_back({v.id, v.clip, v.time, std::clamp(gain * v.volumeScale, 0.0f, 1.0f), source->Pitch(),
                         !v.oneShot && source->Loop(), held, source->SpatialBlend() >= 0.5f, position});
    }
  }
  // A throwing backend is logged and the frame goes on; the model has already advanced.
  try {
    _backend->Sync(ListenerPose(), _voices);
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::UnknownException("the audio backend");
  }
}

}  // namespace Engine
