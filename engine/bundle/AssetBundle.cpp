/*
 * Reads an archive of named assets from memory and decodes them on request. ReadFile limits the
 * size and loads the bytes; Read then walks them once with a Cursor, through header, dependencies
 * and asset table, and creates the bundle only if every range and hash holds. The load methods
 * rely on those checks and look up entries without repeating them. Decoded clips and sprites are
 * cached by name, so asking again returns the same object. Unload drops the bytes and the caches,
 * and loads fail from then on.
 */
#include "engine/bundle/AssetBundle.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Reads little-endian fields from a byte range; any read past the end sets `failed` and
// yields zeros, so a truncated header can never be read beyond its bytes.
class Cursor {
 public:
  // Keeps a view, not a copy: the bytes must stay in place while the cursor is used.
  explicit Cursor(std::string_view bytes) : _bytes(bytes) {}
  // The first byte is the lowest: 02 01 read with width 2 gives 0x0102, which is 258. The width
  // may be at most 8.
  std::uint64_t Unsigned(int width) {
    if (!Has(static_cast<std::size_t>(width))) return 0;
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i)
      value |= std::uint64_t{static_cast<std::uint8_t>(_bytes[_at + static_cast<std::size_t>(i)])} << (8 * i);
    _at += static_cast<std::size_t>(width);
    return value;
  }
  std::string_view Take(std::size_t count) {
    if (!Has(count)) return {};
    const auto part = _bytes.substr(_at, count);
    _at += count;
    return part;
  }
  bool Failed() const { return _failed; }
  std::size_t At() const { return _at; }

 private:
  bool Has(std::size_t count) {
    // _at never passes the end, so the subtraction cannot wrap, whereas _at + count could for a
    // huge count. A failure sticks, which lets callers read several fields and check Failed()
    // once.
    if (_failed || _bytes.size() - _at < count) _failed = true;
    return !_failed;
  }
  std::string_view _bytes;
  std::size_t _at = 0;
  bool _failed = false;
};

// Always returns false, so a bool function can return it directly; callers that return a pointer
// ignore the result.
bool Fail(std::string& error, const std::string& name, const std::string& what) {
  error = "bundle '" + name + "': " + what;
  return false;
}

// A dependency is another bundle's file name: the same character rules as an asset name.
bool ReadName(Cursor& cursor, std::string& out) {
  // The length is a single byte, so a name has at most 255 characters. A length of 0 is refused by
  // the name check.
  const auto length = static_cast<std::size_t>(cursor.Unsigned(1));
  const auto text = cursor.Take(length);
  if (cursor.Failed() || !AssetBundle::IsValidAssetName(text)) return false;
  out.assign(text);
  return true;
}

}  // namespace

bool AssetBundle::IsValidAssetName(std::string_view name) {
  if (name.empty() || name.size() > 255) return false;
  // Leaves printable ASCII without path separators. Bytes above 0x7f are refused whether char is
  // signed or not: as negative values they fall below 0x20, otherwise they exceed 0x7e.
  for (const char c : name)
    if (c < 0x20 || c > 0x7e || c == '/' || c == '\\') return false;
  return true;
}

AssetBundle::AssetBundle(std::string name, std::string bytes, std::vector<Entry> entries,
                         std::vector<std::string> dependencies, std::size_t dataStart)
    : Object(std::move(name)), _bytes(std::move(bytes)), _entries(std::move(entries)),
      _dependencies(std::move(dependencies)), _dataStart(dataStart) {}

// Returns null with the reason in error, or a complete bundle with error empty. Nothing is built
// from a partly valid archive.
std::shared_ptr<AssetBundle> AssetBundle::Read(std::string bytes, std::string name, std::string& error) {
  error.clear();
  if (bytes.size() > maxArchiveBytes) {
    Fail(error, name, "is " + std::to_string(bytes.size()) + " bytes, above the limit");
    return nullptr;
  }
  Cursor cursor(bytes);
  // Input shorter than the mark yields an empty view, which differs from it, so it is reported
  // here as not being a bundle.
  if (cursor.Take(magic.size()) != magic) {
    Fail(error, name, "is not an asset bundle (no TCAB mark)");
    return nullptr;
  }
  // The order and widths of these reads are the file layout. One check after the last covers them
  // all, because a failed cursor stays failed.
  const auto version = cursor.Unsigned(2);
  const auto flags = cursor.Unsigned(2);
  const auto assetCount = cursor.Unsigned(4);
  const auto dependencyCount = cursor.Unsigned(4);
  const auto dataSize = cursor.Unsigned(8);
  if (cursor.Failed()) {
    Fail(error, name, "ends inside its header");
    return nullptr;
  }
  if (version != formatVersion || flags != 0) {
    Fail(error, name, "has format " + std::to_string(version) + " flags " + std::to_string(flags) + ", not 1 and 0");
    return nullptr;
  }
  if (assetCount > maxAssets || dependencyCount > maxDependencies) {
    Fail(error, name,
         "lists " + std::to_string(assetCount) + " assets and " + std::to_string(dependencyCount) +
             " dependencies, above the limits");
    return nullptr;
  }
  // Every asset entry takes at least 35 bytes and every dependency 2: a count that the bytes
  // cannot hold is refused before the tables are reserved.
  if (assetCount * 35 + dependencyCount * 2 > bytes.size() - headerBytes) {
    // The 35 bytes are a length byte, a one-character name, a kind byte, 8 for the offset, 8 for
    // the size and 16 for the hash. Three assets and one dependency thus need at least 3 * 35 + 2
    // = 107 bytes after the header.
    Fail(error, name, "is too short for the " + std::to_string(assetCount) + " assets it lists");
    return nullptr;
  }
  std::vector<std::string> dependencies;
  dependencies.reserve(dependencyCount);
  for (std::uint64_t i = 0; i < dependencyCount; ++i) {
    std::string dependency;
    if (!ReadName(cursor, dependency)) {
      Fail(error, name, "dependency " + std::to_string(i) + " is cut off or not a valid name");
      return nullptr;
    }
    dependencies.push_back(std::move(dependency));
  }
  std::vector<Entry> entries;
  entries.reserve(assetCount);
  // Names must be unique because Find returns the first match; a second entry of the same name
  // could never be reached.
  std::set<std::string, std::less<>> seen;
  for (std::uint64_t i = 0; i < assetCount; ++i) {
    Entry entry;
    if (!ReadName(cursor, entry.name)) {
      Fail(error, name, "asset " + std::to_string(i) + " is cut off or has an invalid name");
      return nullptr;
    }
    const auto kind = cursor.Unsigned(1);
    entry.offset = cursor.Unsigned(8);
    entry.size = cursor.Unsigned(8);
    const auto digest = cursor.Take(16);
    if (cursor.Failed()) {
      Fail(error, name, "asset '" + entry.name + "' is cut off");
      return nullptr;
    }
    // Checked before the cast, so an entry never holds a kind above Image.
    if (kind > static_cast<std::uint64_t>(AssetKind::Image)) {
      Fail(error, name, "asset '" + entry.name + "' has unknown kind " + std::to_string(kind));
      return nullptr;
    }
    entry.kind = static_cast<AssetKind>(kind);
    // Unlike the other fields, the hash has its highest byte first within each word: 01 02 03 04
    // becomes 0x01020304.
    for (std::size_t w = 0; w < 4; ++w)
      for (std::size_t b = 0; b < 4; ++b)
        entry.hash.words[w] = (entry.hash.words[w] << 8) | static_cast<std::uint8_t>(digest[w * 4 + b]);
    if (!seen.insert(entry.name).second) {
      Fail(error, name, "lists asset '" + entry.name + "' twice");
      return nullptr;
    }
    entries.push_back(std::move(entry));
  }
  const std::size_t dataStart = cursor.At();
  // The sizes must be equal, so both a cut-off data block and extra bytes at the end are refused.
  if (bytes.size() - dataStart != dataSize) {
    Fail(error, name,
         "has " + std::to_string(bytes.size() - dataStart) + " data bytes, its header says " +
             std::to_string(dataSize));
    return nullptr;
  }
  for (const auto& entry : entries) {
    // Written as a subtraction because offset + size could wrap around in 64 bits. With 100 data
    // bytes, offset 90 and size 20 fail since 20 > 10. An offset equal to dataSize passes only
    // with size 0.
    if (entry.offset > dataSize || entry.size > dataSize - entry.offset) {
      Fail(error, name, "asset '" + entry.name + "' lies outside the data block");
      return nullptr;
    }
    const std::string_view content(bytes.data() + dataStart + entry.offset, entry.size);
    if (Hash128::Md5(content) != entry.hash) {
      Fail(error, name, "asset '" + entry.name + "' does not match its hash");
      return nullptr;
    }
  }
  // The cursor's view of bytes must not be used after this move. dataStart is an index, not a
  // pointer, so it remains correct in the moved string.
  return std::shared_ptr<AssetBundle>(
      new AssetBundle(std::move(name), std::move(bytes), std::move(entries), std::move(dependencies), dataStart));
}

std::shared_ptr<AssetBundle> AssetBundle::ReadFile(const std::string& path, std::string name, std::string& error) {
  std::error_code ec;
  // The error_code form reports a missing file without throwing. The size is compared with the
  // limit before any memory is reserved for it.
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    Fail(error, name, "cannot be opened at " + path + ": " + ec.message());
    return nullptr;
  }
  if (size > maxArchiveBytes) {
    Fail(error, name, "at " + path + " is " + std::to_string(size) + " bytes, above the limit");
    return nullptr;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  // Fails if fewer bytes arrive than file_size reported. An empty file gets through and is refused
  // by Read for lacking the mark.
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) {
    Fail(error, name, "cannot be read at " + path);
    return nullptr;
  }
  return Read(std::move(bytes), std::move(name), error);
}

// Searches in archive order. The pointer refers into _entries, which Unload leaves alone, so
// entries can still be found when their bytes are gone.
const AssetBundle::Entry* AssetBundle::Find(std::string_view assetName) const {
  for (const auto& entry : _entries)
    if (entry.name == assetName) return &entry;
  return nullptr;
}

// The view points into _bytes and is valid only until Unload. Read has already proved that the
// range lies inside the data.
std::string_view AssetBundle::Bytes(const Entry& entry) const {
  if (_unloaded) return {};
  return std::string_view(_bytes).substr(_dataStart + entry.offset, entry.size);
}

// On failure text keeps its old value, unlike the clip and sprite loaders, which reset their
// output first.
bool AssetBundle::TryLoadText(std::string_view assetName, std::string& text) const {
  const Entry* entry = Find(assetName);
  if (!entry || _unloaded || entry->kind != AssetKind::Text) return false;
  text.assign(Bytes(*entry));
  return true;
}

bool AssetBundle::TryLoadAudioClip(std::string_view assetName, AudioClipPtr& clip) {
  clip.reset();
  const Entry* entry = Find(assetName);
  if (!entry || _unloaded || entry->kind != AssetKind::AudioClip) return false;
  for (const auto& [taken, loaded] : _clips)
    if (taken == assetName) {
      clip = loaded;
      return true;
    }
  // A sound that fails to decode is not cached, so each further request tries again and logs
  // again.
  if (!AudioClip::LoadFromMemory(Bytes(*entry), entry->name, clip)) {
    Log::Error("AssetBundle '" + Name() + "': the sound '" + entry->name + "' does not decode");
    return false;
  }
  _clips.emplace_back(entry->name, clip);
  return true;
}

// Clips come in archive order, and one that does not decode is left out without stopping the rest.
// After Unload the list is empty.
std::vector<AudioClipPtr> AssetBundle::LoadAllAudioClips() {
  std::vector<AudioClipPtr> clips;
  for (const auto& entry : _entries) {
    AudioClipPtr clip;
    if (entry.kind == AssetKind::AudioClip && TryLoadAudioClip(entry.name, clip)) clips.push_back(std::move(clip));
  }
  return clips;
}

bool AssetBundle::TryLoadSprite(std::string_view assetName, std::shared_ptr<Sprite>& sprite) {
  sprite.reset();
  const Entry* entry = Find(assetName);
  if (!entry || _unloaded || entry->kind != AssetKind::Image) return false;
  for (const auto& [taken, loaded] : _sprites)
    if (taken == assetName) {
      sprite = loaded;
      return true;
    }
  const std::string_view bytes = Bytes(*entry);
  // The 1 by 1 size is just a start. The sprite's rectangle reads the width and height after
  // LoadImage, so it covers the decoded picture.
  auto texture = std::make_shared<Texture2D>(1, 1, entry->name);
  if (!texture->LoadImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()})) {
    Log::Error("AssetBundle '" + Name() + "': the image '" + entry->name + "' does not decode");
    return false;
  }
  sprite = Sprite::Create(texture, Rect{0, 0, float(texture->Width()), float(texture->Height())});
  if (!sprite) return false;
  sprite->SetName(entry->name);
  _sprites.emplace_back(entry->name, sprite);
  return true;
}

// With false, clips and sprites already handed out live on through their shared pointers. With
// true they are destroyed even if callers still hold them.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (unloadAllLoadedObjects) {
    // Must come before the caches are cleared: they own a reference to each object, and the raw
    // pointers passed here could otherwise dangle.
    for (auto& [name, clip] : _clips) Object::DestroyImmediate(clip.get());
    for (auto& [name, sprite] : _sprites) Object::DestroyImmediate(sprite.get());
  }
  _clips.clear();
  _sprites.clear();
  // Swapping with an empty string gives the memory back; clear() may keep the capacity.
  std::string().swap(_bytes);
  _unloaded = true;
}

}  // namespace Engine
