#pragma once
// AssetBundle: an archive of named assets (sounds, images, texts, raw bytes) with a manifest
// of every asset's name, kind, size and MD5 content hash, and the names of the bundles it
// depends on. Archives come from downloads and files that anyone could have changed, so Read
// trusts nothing: counts and lengths are bounded before anything is allocated, every range
// must lie inside the data block, the file must end where the data block ends, and each
// asset's bytes must match its hash. Asset names are keys only and never reach the file
// system.
//
// Layout (little-endian):
//   "TCAB"  u16 format version (1)  u16 flags (0)  u32 asset count  u32 dependency count
//   u64 data size
//   dependencies: u8 length, name bytes
//   assets:       u8 name length, name bytes, u8 kind, u64 offset, u64 size, 16 bytes MD5
//   data block of `data size` bytes; offsets are relative to its start.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/bundle/Hash128.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace Engine {

enum class AssetKind : std::uint8_t { Bytes = 0, Text = 1, AudioClip = 2, Image = 3 };

class AssetBundle final : public Object {
 public:
  static constexpr std::string_view magic = "TCAB";
  static constexpr std::uint16_t formatVersion = 1;
  static constexpr std::uint32_t maxAssets = 4096;
  static constexpr std::uint32_t maxDependencies = 256;
  static constexpr std::uint64_t maxArchiveBytes = std::uint64_t{256} << 20;
  static constexpr std::size_t headerBytes = 24;

  struct Entry {
    std::string name;
    AssetKind kind = AssetKind::Bytes;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    Hash128 hash;
  };

  // Null, with `error` saying what is wrong and where, unless the bytes are one whole,
  // consistent archive. `name` names the bundle (its file name), for logs and look-ups.
  static std::shared_ptr<AssetBundle> Read(std::string bytes, std::string name, std::string& error);
  // The file's size is checked against maxArchiveBytes before it is read.
  static std::shared_ptr<AssetBundle> ReadFile(const std::string& path, std::string name, std::string& error);
  // An asset name is 1 to 255 printable ASCII characters without '/' or '\'.
  static bool IsValidAssetName(std::string_view name);

  const std::vector<Entry>& Entries() const { return _entries; }
  const std::vector<std::string>& Dependencies() const { return _dependencies; }
  const Entry* Find(std::string_view assetName) const;
  bool Contains(std::string_view assetName) const { return Find(assetName) != nullptr; }
  // The bytes of an asset; empty once unloaded.
  std::string_view Bytes(const Entry& entry) const;

  bool TryLoadText(std::string_view assetName, std::string& text) const;
  // Decoded once; later calls give the same clip. A clip that does not decode is logged.
  bool TryLoadAudioClip(std::string_view assetName, AudioClipPtr& clip);
  std::vector<AudioClipPtr> LoadAllAudioClips();
  // An image asset (PNG or JPG) as a sprite of the whole image with a centred pivot; decoded
  // once, later calls give the same sprite. An image that does not decode is logged.
  bool TryLoadSprite(std::string_view assetName, std::shared_ptr<Sprite>& sprite);

  // Frees the archive. With unloadAllLoadedObjects the clips and sprites taken from it are
  // destroyed as well, so handles to them read as gone; without, they stay with whoever holds
  // them.
  void Unload(bool unloadAllLoadedObjects);
  bool IsUnloaded() const { return _unloaded; }

 private:
  AssetBundle(std::string name, std::string bytes, std::vector<Entry> entries, std::vector<std::string> dependencies,
              std::size_t dataStart);

  std::string _bytes;
  std::vector<Entry> _entries;
  std::vector<std::string> _dependencies;
  std::size_t _dataStart = 0;
  std::vector<std::pair<std::string, AudioClipPtr>> _clips;
  std::vector<std::pair<std::string, std::shared_ptr<Sprite>>> _sprites;
  bool _unloaded = false;
};

using AssetBundlePtr = std::shared_ptr<AssetBundle>;

}  // namespace Engine
