// Feeds bytes to the asset bundle reader and, as text, to the main manifest reader. Whatever
// the bundle reader accepts must give every asset's bytes inside the archive and decode (or
// refuse) each sound and image; whatever the manifest reader accepts must write back and read
// again to the same list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleManifest.h"
#include "engine/core/Log.h"

using namespace Engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (Log::SetEcho(false), true);  // refused archives log
  (void)quiet;
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (auto bundle = AssetBundle::Read(input, "fuzz.locale", error)) {
    for (const auto& entry : bundle->Entries()) {
      if (bundle->Bytes(entry).size() != entry.size) std::abort();
      std::shared_ptr<Sprite> sprite;
      if (entry.kind == AssetKind::Image) bundle->TryLoadSprite(entry.name, sprite);
    }
    bundle->LoadAllAudioClips();
  } else if (error.empty()) {
    std::abort();
  }
  if (auto manifest = BundleManifest::Parse(input, error)) {
    std::vector<std::pair<std::string, Hash128>> listed;
    for (const auto& name : manifest->GetAllAssetBundles())
      listed.emplace_back(name, manifest->GetAssetBundleHash(name));
    const std::string written = BundleManifest::Write(listed);
    auto again = BundleManifest::Parse(written, error);
    if (!again || again->GetAllAssetBundles() != manifest->GetAllAssetBundles()) std::abort();
  }
  return 0;
}
