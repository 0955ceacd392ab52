/*
 * Makes the OpenAL device mirror the model's list of voices. Open creates the device and context
 * and hands over a backend; from then on Sync is given the full list, starts a source for a new
 * voice id, updates the known ones and deletes those whose id is gone. BufferFor supplies a new
 * source with samples, converting a clip on first use and keeping the result. The al calls here
 * act on the context that Open made current.
 */
#include "engine/audio/OpenALBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace Engine {

// `backend` is replaced only after both the device and the context exist, so on false the caller
// keeps what it had. A failure at the context step closes the device again.
bool OpenALBackend::Open(std::unique_ptr<AudioBackend>& backend) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    Log::Info("Audio: no sound device opened; playing on the silent model");
    return false;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    Log::Info("Audio: the sound device gave no context; playing on the silent model");
    return false;
  }
  // The distance model is state of the current context, so this has to follow
  // alcMakeContextCurrent.
  alDistanceModel(AL_NONE);
  backend.reset(new OpenALBackend(device, context));
  return true;
}

OpenALBackend::~OpenALBackend() {
  // Sources go before buffers, because OpenAL refuses to delete a buffer that is still attached to
  // a source.
  for (auto& [id, source] : _sources) {
    alSourceStop(source);
    alDeleteSources(1, &source);
  }
  for (auto& [clip, entry] : _buffers) alDeleteBuffers(1, &entry.buffer);
  // The context is released before it is destroyed, and the device closes last because the context
  // belongs to it.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(_context));
  alcCloseDevice(static_cast<ALCdevice*>(_device));
}

unsigned OpenALBackend::BufferFor(const AudioClip* clip) {
  // Keyed by address, checked by the clip's life token: a clip freed and another made at
  // the same address must not reuse the old samples.
  if (auto it = _buffers.find(clip); it != _buffers.end()) {
    if (auto life = it->second.life.lock(); life && life->alive && life == clip->Life()) return it->second.buffer;
    alDeleteBuffers(1, &it->second.buffer);
    _buffers.erase(it);
  }
  const int channels = clip->Channels();
  const int outChannels = channels == 2 ? 2 : 1;
  // Samples are interleaved by frame: in stereo, frame 3's right channel is at 3 * 2 + 1 = 7.
  std::vector<short> pcm(static_cast<std::size_t>(clip->Samples()) * outChannels);
  const auto& data = clip->Data();
  for (int frame = 0; frame < clip->Samples(); ++frame) {
    for (int c = 0; c < outChannels; ++c) {
      float v = 0;
      if (outChannels == channels) {
        v = data[static_cast<std::size_t>(frame) * channels + c];
      } else {
        // Averaging, not just summing, keeps the mix in range: four channels of 1, 1, 0, 0 give
        // 0.5.
        for (int k = 0; k < channels; ++k) v += data[static_cast<std::size_t>(frame) * channels + k];
        v /= static_cast<float>(channels);
      }
      // Clamping comes before the cast, as a float outside the range of short has no defined
      // conversion: 1.5 becomes 32767, -1 becomes -32767.
      pcm[static_cast<std::size_t>(frame) * outChannels + c] = static_cast<short>(std::clamp(v, -1.0f, 1.0f) *
                                                                                  32767.0f);
    }
  }
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, outChannels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
               static_cast<ALsizei>(pcm.size() * sizeof(short)), clip->Frequency());
  _buffers[clip] = {buffer, clip->Life()};
  return buffer;
}

void OpenALBackend::Sync(const AudioListenerPose& listener, const std::vector<AudioVoiceState>& voices) {
  // The game's space is left-handed; OpenAL's is right-handed: mirror Z.
  const ALfloat orientation[6] = {listener.forward.x, listener.forward.y, -listener.forward.z,
                                  listener.up.x,      listener.up.y,      -listener.up.z};
  alListenerfv(AL_ORIENTATION, orientation);
  alListener3f(AL_POSITION, listener.position.x, listener.position.y, -listener.position.z);

  std::unordered_set<unsigned long long> live;
  for (const auto& voice : voices) {
    live.insert(voice.id);
    auto it = _sources.find(voice.id);
    if (it == _sources.end()) {
      ALuint source = 0;
      alGenSources(1, &source);
      // Buffer and start offset are set once, at creation; after that the source advances by
      // itself.
      alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(voice.clip)));
      alSourcef(source, AL_SEC_OFFSET, static_cast<ALfloat>(voice.time));
      it = _sources.emplace(voice.id, source).first;
    }
    const ALuint source = it->second;
    alSourcef(source, AL_GAIN, voice.gain);
    // OpenAL cannot play backwards; a reversed voice plays silent and the model keeps time.
    alSourcef(source, AL_PITCH, std::max(0.01f, std::fabs(voice.pitch)));
    // Must follow the gain set above, or the reversed voice would be heard: a pitch of -1.5 runs
    // at 1.5 with gain 0.
    if (voice.pitch < 0) alSourcef(source, AL_GAIN, 0.0f);
    alSourcei(source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
    // A non-spatial voice sits at the origin relative to the listener, so the listener's movement
    // does not pan it.
    alSourcei(source, AL_SOURCE_RELATIVE, voice.spatial ? AL_FALSE : AL_TRUE);
    if (voice.spatial) alSource3f(source, AL_POSITION, voice.position.x, voice.position.y, -voice.position.z);
    else alSource3f(source, AL_POSITION, 0, 0, 0);
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (voice.held && state == AL_PLAYING) alSourcePause(source);
    // A device voice that already ran out stays stopped: the model ends it a frame later.
    if (!voice.held && (state == AL_INITIAL || state == AL_PAUSED) && voice.pitch != 0) alSourcePlay(source);
  }
  for (auto it = _sources.begin(); it != _sources.end();) {
    if (live.contains(it->first)) {
      ++it;
      continue;
    }
    alSourceStop(it->second);
    alDeleteSources(1, &it->second);
    it = _sources.erase(it);
  }
}

}  // namespace Engine
