#pragma once
// BundleCache: the versioned download cache of asset bundles, keyed by the file name of a
// bundle's address and a 128-bit version hash: <temporary cache>/Bundles/<file>/<hash>.bundle.
// A cached version is used without any network access. Only the last part of the address
// names a folder, and only when it is a valid bundle name, so no address can reach outside
// the cache.
#include <string>
#include <string_view>

#include "engine/bundle/Hash128.h"

namespace Engine {

class BundleCache {
 public:
  static constexpr const char* folder = "/Bundles/";

  // The part after the last '/' (the whole address without one); empty when it is not a
  // valid bundle name.
  static std::string FileName(std::string_view url);
  // Empty when the address has no valid file name.
  static std::string PathOf(std::string_view url, const Hash128& hash);
  static bool IsCached(std::string_view url, const Hash128& hash);
  static bool TryRead(std::string_view url, const Hash128& hash, std::string& bytes);
  // Written atomically, so a crash never leaves a torn copy under a version's name.
  static bool Store(std::string_view url, const Hash128& hash, std::string_view bytes);
  static void ClearAllCachedVersions(std::string_view url);
  static void ClearOtherCachedVersions(std::string_view url, const Hash128& keep);
};

}  // namespace Engine
