/*
 * Reads and writes the manifest text that pairs each bundle name with its archive's hash. Parse
 * works through the text line by line and gives up at the first fault, so a caller gets either a
 * complete manifest or null with a message. Entries stay in file order in one vector, and look-ups
 * scan it from the front.
 */
#include "engine/bundle/BundleManifest.h"

#include "engine/bundle/AssetBundle.h"

namespace Engine {

std::shared_ptr<BundleManifest> BundleManifest::Parse(std::string_view text, std::string& error) {
  error.clear();
  auto manifest = std::make_shared<BundleManifest>();
  std::size_t lineNumber = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    // On a last line without a newline `end` is npos, and substr then takes all that is left.
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Counted before blank lines are skipped, so messages give the line's real position in the
    // text.
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    // Splits at the first tab. A second one ends up in the hash part, which then is not 32 hex
    // digits and is refused.
    const auto tab = line.find('\t');
    const std::string where = "manifest line " + std::to_string(lineNumber);
    Hash128 hash;
    if (tab == std::string_view::npos || !AssetBundle::IsValidAssetName(line.substr(0, tab)) ||
        !Hash128::TryParse(line.substr(tab + 1), hash)) {
      error = where + " is not 'name<TAB>hash'";
      return nullptr;
    }
    const std::string name(line.substr(0, tab));
    // A non-zero answer means the name is already listed. This scans all earlier entries for each
    // line, about 8.4 million comparisons for a full manifest of 4096, so raising maxBundles costs
    // quadratically.
    if (!manifest->GetAssetBundleHash(name).IsZero()) {
      error = where + " repeats the bundle '" + name + "'";
      return nullptr;
    }
    // Tested before adding: the 4096th bundle is accepted and the 4097th refused.
    if (manifest->_bundles.size() == maxBundles) {
      error = "the manifest lists more than " + std::to_string(maxBundles) + " bundles";
      return nullptr;
    }
    manifest->_bundles.emplace_back(name, hash);
  }
  return manifest;
}

// Names are written unchecked; one that breaks the asset name rule makes Parse refuse the text.
std::string BundleManifest::Write(const std::vector<std::pair<std::string, Hash128>>& bundles) {
  std::string text;
  for (const auto& [name, hash] : bundles) text += name + "\t" + hash.ToHex() + "\n";
  return text;
}

std::vector<std::string> BundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> names;
  for (const auto& [name, hash] : _bundles) names.push_back(name);
  return names;
}

Hash128 BundleManifest::GetAssetBundleHash(std::string_view bundleName) const {
  for (const auto& [name, hash] : _bundles)
    if (name == bundleName) return hash;
  return {};
}

}  // namespace Engine
