/*
 * Maps a bundle address and a version hash to a file under the temporary cache folder, and looks
 * up, reads, writes or removes that file. Every path is built from FileName by way of FolderOf,
 * and an address without a usable last part gives an empty path, which each operation tests before
 * using it. There is no index in memory: the files on disk are the whole state.
 */
#include "engine/bundle/BundleCache.h"

#include <filesystem>
#include <system_error>

#include "engine/bundle/AssetBundle.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/AtomicFile.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
constexpr const char* extension = ".bundle";

std::string FolderOf(std::string_view url) {
  const std::string file = BundleCache::FileName(url);
  if (file.empty()) return {};
  return Application::TemporaryCachePath() + BundleCache::folder + file;
}

// An empty `keepFile` equals no entry's name, so everything in the folder goes. The folder itself
// stays. A file that cannot be removed is logged and the loop carries on.
void RemoveVersions(std::string_view url, const std::string& keepFile) {
  const std::string dir = FolderOf(url);
  std::error_code ec;
  if (dir.empty() || !fs::is_directory(dir, ec)) return;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (entry.path().filename() == keepFile) continue;
    fs::remove(entry.path(), ec);
    if (ec) Log::Error("BundleCache: cannot remove " + entry.path().string() + ": " + ec.message());
  }
}

}  // namespace

std::string BundleCache::FileName(std::string_view url) {
  const auto slash = url.rfind('/');
  const std::string_view file = slash == std::string_view::npos ? url : url.substr(slash + 1);
  // "." and ".." consist of printable characters, so the name rule lets them through, but as
  // folders they would mean Bundles itself or its parent. A query is not cut off: "a.locale?v=2"
  // is kept whole as the name.
  if (!AssetBundle::IsValidAssetName(file) || file == "." || file == "..") return {};
  return std::string(file);
}

// Does not create the bundle's folder; Store does that.
std::string BundleCache::PathOf(std::string_view url, const Hash128& hash) {
  const std::string dir = FolderOf(url);
  return dir.empty() ? dir : dir + "/" + hash.ToHex() + extension;
}

bool BundleCache::IsCached(std::string_view url, const Hash128& hash) {
  const std::string path = PathOf(url, hash);
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

// The hash only selects the file here; the bytes are not compared with it.
bool BundleCache::TryRead(std::string_view url, const Hash128& hash, std::string& bytes) {
  const std::string path = PathOf(url, hash);
  return !path.empty() && AtomicFile::Read(path, bytes);
}

bool BundleCache::Store(std::string_view url, const Hash128& hash, std::string_view bytes) {
  const std::string path = PathOf(url, hash);
  if (path.empty()) {
    Log::Error("BundleCache: the address '" + std::string(url) + "' names no bundle file; nothing cached");
    return false;
  }
  std::error_code ec;
  // Needed for the first version of a bundle. The error code is not looked at; the result is that
  // of Write alone.
  fs::create_directories(fs::path(path).parent_path(), ec);
  return AtomicFile::Write(path, bytes);
}

void BundleCache::ClearAllCachedVersions(std::string_view url) { RemoveVersions(url, {}); }

// The name must be put together as in PathOf, or the version to keep would be removed as well. If
// `keep` was never stored, all versions go.
void BundleCache::ClearOtherCachedVersions(std::string_view url, const Hash128& keep) {
  RemoveVersions(url, keep.ToHex() + extension);
}

}  // namespace Engine
