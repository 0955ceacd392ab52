#pragma once
// AssetBundleWriter: builds the bytes of an asset bundle archive (see AssetBundle for the
// layout). The build tool packs the shipped bundles with the same layout; this writer serves
// code that makes archives itself: tests, benchmarks and the fuzz seeds.
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundle/AssetBundle.h"

namespace Engine {

class AssetBundleWriter {
 public:
  AssetBundleWriter& Add(std::string name, AssetKind kind, std::string bytes);
  AssetBundleWriter& AddDependency(std::string bundleName);
  std::string Write() const;

 private:
  struct Asset {
    std::string name;
    AssetKind kind;
    std::string bytes;
  };
  std::vector<Asset> _assets;
  std::vector<std::string> _dependencies;
};

}  // namespace Engine
