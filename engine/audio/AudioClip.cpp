/*
 * Turns sound files, in-memory bytes and whole folders into AudioClip objects through libsndfile.
 * LoadFromFile and LoadFromMemory differ in how they open the sound, then both hand the handle to
 * Decode, which checks the format, creates the clip and fills its samples. LoadAllUnder gathers
 * paths below a root and runs each through LoadFromFile. A static initializer registers the loader
 * that Resources uses for this type.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {
// Refuse absurd headers before allocating: a corrupt size field must not take the memory.
constexpr sf_count_t kMaxFrames = 48000LL * 60 * 20;  // 20 minutes at 48 kHz
constexpr int kMaxChannels = 8;

// Lets unique_ptr close the handle on every return path, including the ones where Decode refuses
// the sound.
struct SndFileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};

// Lower-casing makes "A.WAV" match as well. The lambda takes unsigned char because std::tolower is
// undefined for negative char values.
bool IsSoundExtension(const fs::path& path) {
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".wav" || ext == ".ogg" || ext == ".flac";
}
// Resources::Load<AudioClip>("Sounds/NonLanguage/reward") finds the sound file by path;
// the clip is named after the last part of the resource path.
const bool resourceLoader = [] {
  Resources::RegisterLoader(typeid(AudioClip), {".wav", ".ogg", ".flac"},
                            [](const std::string& filePath, const std::string&) -> std::shared_ptr<Object> {
                              // The result of LoadFromFile is not needed here: on failure the clip
                              // stays null, and null is what gets returned.
                              std::shared_ptr<AudioClip> clip;
                              AudioClip::LoadFromFile(filePath, clip);
                              return clip;
                            });
  return true;
}();

// A read-only view of bytes as a file for libsndfile: seeks and reads never leave the bytes.
struct MemoryFile {
  std::string_view bytes;
  sf_count_t at;
  static MemoryFile& Of(void* user) { return *static_cast<MemoryFile*>(user); }
  // The lambdas capture nothing, so they convert to the C function pointers libsndfile expects;
  // their state arrives through the user pointer, which must point at a MemoryFile that outlives
  // the open handle.
  static SF_VIRTUAL_IO Io() {
    SF_VIRTUAL_IO io{};
    io.get_filelen = [](void* user) { return static_cast<sf_count_t>(Of(user).bytes.size()); };
    io.seek = [](sf_count_t offset, int whence, void* user) {
      auto& file = Of(user);
      const auto size = static_cast<sf_count_t>(file.bytes.size());
      const sf_count_t base = whence == SEEK_CUR ? file.at : whence == SEEK_END ? size : 0;
      // For 100 bytes, SEEK_END with -10 lands at 90, and SEEK_SET with 120 stops at 100. The read
      // callback relies on this range for its pointer arithmetic.
      file.at = std::clamp<sf_count_t>(base + offset, 0, size);
      return file.at;
    };
    io.read = [](void* out, sf_count_t count, void* user) {
      auto& file = Of(user);
      const sf_count_t left = static_cast<sf_count_t>(file.bytes.size()) - file.at;
      // A request for 50 bytes with 30 left copies 30; at the end it copies 0, which tells
      // libsndfile the data is over.
      const sf_count_t n = std::clamp<sf_count_t>(count, 0, left);
      std::memcpy(out, file.bytes.data() + file.at, static_cast<std::size_t>(n));
      file.at += n;
      return n;
    };
    io.write = [](const void*, sf_count_t, void*) { return sf_count_t{0}; };
    io.tell = [](void* user) { return Of(user).at; };
    return io;
  }
};

}  // namespace

// Both factors are widened before multiplying, so the sample count is not computed in int.
AudioClip::AudioClip(std::string name, int frames, int channels, int frequency)
    : Object(std::move(name)), _frames(frames), _channels(channels), _frequency(frequency),
      _data(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels), 0.0f) {}

// Out-of-range arguments are clamped, not refused. A frequency of at least 1 keeps the division in
// Length defined, and 0 frames gives an empty clip.
std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency) {
  frames = std::max(0, frames);
  channels = std::clamp(channels, 1, kMaxChannels);
  frequency = std::max(1, frequency);
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), frames, channels, frequency));
}

float AudioClip::Length() const { return static_cast<float>(static_cast<double>(_frames) / _frequency); }

// The offset counts frames, the vector counts samples. In a clip of 4 stereo frames (8 samples),
// offset 2 starts at sample 4 and leaves room for 4 samples; offset 3 starts at 6, so 4 samples
// would end at 10 and are refused. A refused call writes nothing.
bool AudioClip::SetData(const std::vector<float>& interleaved, int offsetFrames) {
  const std::size_t offset = static_cast<std::size_t>(std::max(0, offsetFrames)) * _channels;
  if (offsetFrames < 0 || offset + interleaved.size() > _data.size()) {
    Log::Error("AudioClip '" + Name() + "': SetData of " + std::to_string(interleaved.size()) + " samples at frame " +
               std::to_string(offsetFrames) + " does not fit the clip");
    return false;
  }
  std::copy(interleaved.begin(), interleaved.end(), _data.begin() + static_cast<std::ptrdiff_t>(offset));
  return true;
}

bool AudioClip::LoadFromFile(const std::string& path, std::shared_ptr<AudioClip>& clip) {
  // Cleared first, so a failed load never leaves the caller holding an earlier clip.
  clip.reset();
  SF_INFO info{};
  std::unique_ptr<SNDFILE, SndFileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
  if (!file) {
    Log::Error("AudioClip: cannot decode '" + path + "': " + sf_strerror(nullptr));
    return false;
  }
  return Decode(file.get(), info, path, fs::path(path).stem().string(), clip);
}

bool AudioClip::LoadFromMemory(std::string_view bytes, const std::string& name, std::shared_ptr<AudioClip>& clip) {
  clip.reset();
  // Declared before the handle and so destroyed after it: libsndfile keeps a pointer to this
  // object and may call back until sf_close returns.
  MemoryFile memory{bytes, 0};
  SF_VIRTUAL_IO io = MemoryFile::Io();
  SF_INFO info{};
  std::unique_ptr<SNDFILE, SndFileCloser> file(sf_open_virtual(&io, SFM_READ, &info, &memory));
  if (!file) {
    Log::Error("AudioClip: cannot decode the sound '" + name + "': " + sf_strerror(nullptr));
    return false;
  }
  return Decode(file.get(), info, name, name, clip);
}

// The clip is handed over only at the end, so a failure here leaves the caller's pointer as it
// was, already reset by both loaders.
bool AudioClip::Decode(void* handle, const SF_INFO& info, const std::string& source, std::string name,
                       std::shared_ptr<AudioClip>& clip) {
  auto* file = static_cast<SNDFILE*>(handle);
  const std::string& path = source;
  // This check must precede Create, which would clamp a bad channel count and so size the buffer
  // differently from what libsndfile writes. The frame limit is 57,600,000, so the later cast to
  // int cannot overflow.
  if (info.frames <= 0 || info.frames > kMaxFrames || info.channels < 1 || info.channels > kMaxChannels ||
      info.samplerate <= 0) {
    Log::Error("AudioClip: '" + path + "' has an unusable format (" + std::to_string(info.frames) + " frames, " +
               std::to_string(info.channels) + " channels, " + std::to_string(info.samplerate) + " Hz)");
    return false;
  }
  auto decoded = Create(std::move(name), static_cast<int>(info.frames), info.channels, info.samplerate);
  // sf_readf_float counts frames, not samples; Create has already sized the buffer to frames times
  // channels.
  const sf_count_t read = sf_readf_float(file, decoded->_data.data(), info.frames);
  if (read <= 0) {
    Log::Error("AudioClip: '" + path + "' holds no readable samples");
    return false;
  }
  if (read < info.frames) {
    // A truncated file keeps what decoded; its length is what can really be played.
    Log::Warning("AudioClip: '" + path + "' is truncated: " + std::to_string(read) + " of " +
                 std::to_string(info.frames) + " frames decoded");
    decoded->_frames = static_cast<int>(read);
    // The frame count and the buffer shrink together: 1000 stereo frames read leave 2000 samples.
    decoded->_data.resize(static_cast<std::size_t>(read) * info.channels);
  }
  clip = std::move(decoded);
  return true;
}

std::vector<std::shared_ptr<AudioClip>> AudioClip::LoadAllUnder(const std::string& root, const std::string& folder) {
  std::vector<std::shared_ptr<AudioClip>> clips;
  std::error_code ec;
  const fs::path rootPath = fs::weakly_canonical(fs::path(root), ec);
  const fs::path relative(folder);
  // Joining an absolute path onto the root would discard the root, so it is refused before the
  // join.
  if (relative.is_absolute() || ec) {
    Log::Error("AudioClip: refused to load clips from '" + folder + "' (not a folder under the resources)");
    return clips;
  }
  const fs::path base = fs::weakly_canonical(rootPath / relative, ec);
  // Both paths are canonical here, with ".." and existing symlinks resolved, and are compared part
  // by part. A base of /data/res2 therefore does not pass for a root of /data/res, as it would
  // with a plain text prefix.
  const auto [rootEnd, unused] = std::mismatch(rootPath.begin(), rootPath.end(), base.begin(), base.end());
  if (ec || rootEnd != rootPath.end()) {
    Log::Error("AudioClip: refused to load clips from '" + folder + "' (leaves the resources root)");
    return clips;
  }
  if (!fs::is_directory(base, ec)) {
    Log::Error("AudioClip: no folder '" + folder + "' under '" + root + "'");
    return clips;
  }
  std::vector<fs::path> files;
  // The error_code overloads report trouble without throwing; an error while stepping ends the
  // walk, and the files found so far are still loaded.
  for (auto it = fs::recursive_directory_iterator(base, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_regular_file(ec) && IsSoundExtension(it->path())) files.push_back(it->path());
  }
  // Directory iteration has no defined order, so sorting gives the same clip order on each run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::shared_ptr<AudioClip> clip;
    if (LoadFromFile(file.string(), clip)) clips.push_back(std::move(clip));
  }
  return clips;
}

}  // namespace Engine
