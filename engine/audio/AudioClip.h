#pragma once
// AudioClip: a decoded sound held in memory as interleaved float samples (-1..1). Clips are
// assets: shared by every source that plays them and owned by whoever loaded them (a
// std::shared_ptr); a source keeps its clip alive while it holds it.
//
// Resources::Load<AudioClip>(path) and LoadAll<AudioClip>(folder) load clips by resource
// path once this module is linked. Loading decodes WAV, OGG/Vorbis and FLAC through libsndfile. A missing, corrupt or empty
// file logs one error naming the path and yields no clip; it never throws.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

struct SF_INFO;

namespace Engine {

class AudioClip final : public Object {
 public:
  // A clip of `frames` sample frames per channel, silent until SetData.
  static std::shared_ptr<AudioClip> Create(std::string name, int frames, int channels, int frequency);

  // Decodes a sound file; the clip is named after the file without folder and extension.
  static bool LoadFromFile(const std::string& path, std::shared_ptr<AudioClip>& clip);
  // Decodes a sound file held in memory (an asset of an archive) and names the clip `name`.
  static bool LoadFromMemory(std::string_view bytes, const std::string& name, std::shared_ptr<AudioClip>& clip);
  // Every decodable sound file (.wav, .ogg, .flac) under root/folder, recursively, sorted by
  // path. `folder` is relative to `root` and may not leave it ("../x" and absolute paths are
  // refused with an error). Files that fail to decode are logged and skipped.
  static std::vector<std::shared_ptr<AudioClip>> LoadAllUnder(const std::string& root, const std::string& folder);

  float Length() const;                    // s: frames / frequency
  int Samples() const { return _frames; }  // sample frames per channel
  int Channels() const { return _channels; }
  int Frequency() const { return _frequency; }
  const std::vector<float>& Data() const { return _data; }
  // Copies interleaved samples starting at frame offsetFrames; false (logged) when they do
  // not fit the clip.
  bool SetData(const std::vector<float>& interleaved, int offsetFrames = 0);

 private:
  AudioClip(std::string name, int frames, int channels, int frequency);
  // Reads an opened sound file (a SNDFILE*); `source` names it in errors.
  static bool Decode(void* file, const SF_INFO& info, const std::string& source, std::string name,
                     std::shared_ptr<AudioClip>& clip);
  int _frames;
  int _channels;
  int _frequency;
  std::vector<float> _data;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace Engine
