#pragma once
// BundleManifest: the main manifest of a bundle build: every bundle's file name with the MD5
// of its archive, in build order. It travels as the text asset "AssetBundleManifest" of its
// own bundle, one "name<TAB>32 hex digits" line per bundle, and is read as untrusted input:
// bounded line count, valid names, exact hashes, no repeats.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/bundle/Hash128.h"

namespace Engine {

class BundleManifest {
 public:
  static constexpr const char* assetName = "AssetBundleManifest";
  static constexpr std::size_t maxBundles = 4096;

  // Null with `error` naming the first bad line.
  static std::shared_ptr<BundleManifest> Parse(std::string_view text, std::string& error);
  static std::string Write(const std::vector<std::pair<std::string, Hash128>>& bundles);

  std::vector<std::string> GetAllAssetBundles() const;
  // All zero for a bundle the manifest does not list.
  Hash128 GetAssetBundleHash(std::string_view bundleName) const;

 private:
  std::vector<std::pair<std::string, Hash128>> _bundles;
};

using BundleManifestPtr = std::shared_ptr<BundleManifest>;

}  // namespace Engine
