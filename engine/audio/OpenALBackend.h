#pragma once
// OpenALBackend: plays the model's voices on the default OpenAL Soft device. Each clip is
// uploaded once into a buffer (mono or stereo 16-bit; other channel counts are mixed down to
// mono); each voice id gets an OpenAL source. Distance attenuation is the model's (the
// distance model is off), OpenAL only places mono spatial voices for panning.
#include <memory>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Object.h"

namespace Engine {

class OpenALBackend final : public AudioBackend {
 public:
  // False, with one information line, when no device or context opens.
  static bool Open(std::unique_ptr<AudioBackend>& backend);
  ~OpenALBackend() override;
  OpenALBackend(const OpenALBackend&) = delete;
  OpenALBackend& operator=(const OpenALBackend&) = delete;

  void Sync(const AudioListenerPose& listener, const std::vector<AudioVoiceState>& voices) override;

 private:
  OpenALBackend(void* device, void* context) : _device(device), _context(context) {}
  unsigned BufferFor(const AudioClip* clip);

  void* _device;
  void* _context;
  struct Buffer {
    unsigned buffer;
    std::weak_ptr<LifeToken> life;
  };
  std::unordered_map<const AudioClip*, Buffer> _buffers;
  std::unordered_map<unsigned long long, unsigned> _sources;  // voice id -> OpenAL source
};

}  // namespace Engine
