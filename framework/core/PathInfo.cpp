/*
 * Builds resource identifiers and bundle addresses from a prefix, a lower-case language name and a
 * postfix. PathResource takes its root from GetRootForResource, which shortens it for locally read
 * languages, while the Path overloads narrow down to the last one, which takes its root from
 * GetRoot. There an empty root is the signal to build a path under the local folder instead.
 */
#include "framework/core/PathInfo.h"

#include <cctype>
#include <functional>

#include "framework/core/ORBEXSettings.h"

namespace ORBEX {
namespace {

std::string LanguagePart(Languages::Language lang) {
  if (lang == Languages::Language::None) return {};
  std::string name = Languages::Name(lang);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// An empty folder stays empty, so leaving out a platform or version adds no stray slash.
std::string WithSeparator(const std::string& folder) { return folder.empty() ? folder : folder + PathInfo::separator; }

bool ReadLocally(Languages::Language lang, bool allow_local_lang) {
  return allow_local_lang && Languages::IsLocalStorage(lang);
}

}  // namespace

std::string PathInfo::GetRootForResource(Languages::Language lang, bool allow_local_lang, bool force_local) const {
  const std::string base = prefix == main_project_folder ? ORBEXSettings::settings().global_bundle_storage_path
                                                         : prefix;
  if (!force_local && !ReadLocally(lang, allow_local_lang)) return base;
  const std::size_t last = base.rfind('/');
  // With the only slash at index 0, last - 1 would wrap round to npos and the next search would
  // find that same slash again.
  if (last == std::string::npos || last == 0) return base;
  const std::size_t secondLast = base.rfind('/', last - 1);
  // Keeps the last folder and what follows it: in "live/texts/Text" the slashes are at 10 and 4,
  // so the result starts at 5 and is "texts/Text". With a single slash the whole base is returned.
  return secondLast == std::string::npos ? base : base.substr(secondLast + 1);
}

std::string PathInfo::PathResource(Languages::Language lang, bool allow_local_lang, bool force_local) const {
  return GetRootForResource(lang, allow_local_lang, force_local) + LanguagePart(lang) + postfix;
}

std::string PathInfo::GetRoot(Languages::Language lang, bool allow_local_lang) const {
  if (ReadLocally(lang, allow_local_lang)) return {};
  return prefix == main_project_folder ? ORBEXSettings::settings().global_bundle_storage_path : prefix;
}

std::string PathInfo::Path(Languages::Language lang) const {
  return Path(lang, GetPlatformFolderName(), ORBEXSettings::settings().global_assets_version_folder(), true);
}

std::string PathInfo::Path(Languages::Language lang, const std::string& platform, const std::string& version,
                           bool allow_editor_redirect) const {
  return Path(lang, Engine::Application::StreamingAssetsPath(), platform, version, allow_editor_redirect, true);
}

std::string PathInfo::Path(Languages::Language lang, const std::string& local_root, const std::string& platform,
                           const std::string& version, bool, bool allow_local_lang) const {
  const std::string root = GetRoot(lang, allow_local_lang);
  // The root is joined as it stands, so it must already end in a slash when a folder is to follow.
  if (!root.empty()) return root + WithSeparator(platform) + WithSeparator(version) + LanguagePart(lang) + postfix;
  // The version is left out here, so local files are found by platform and language alone.
  return WithSeparator(local_root) + WithSeparator(platform) + LanguagePart(lang) + postfix;
}

bool PathInfo::IsHttps(Languages::Language lang, bool allow_local_lang) const {
  // An empty root or a plain http one gives false, and IsLocal then reports true.
  return GetRoot(lang, allow_local_lang).starts_with("https://");
}

std::string PathInfo::GetPlatformFolderName() { return GetPlatformFolderName(Engine::Application::Platform()); }

std::string PathInfo::GetPlatformFolderName(Engine::RuntimePlatform platform) {
  using Engine::RuntimePlatform;
  switch (platform) {
    case RuntimePlatform::OSXPlayer: return std::string(osx_standalone_unified) + postfix_bundles;
    case RuntimePlatform::WindowsPlayer: return std::string(windows_standalone_unified) + postfix_bundles;
    case RuntimePlatform::IPhonePlayer: return std::string(ios_unified) + postfix_bundles;
    case RuntimePlatform::Android: return std::string(android_unified) + postfix_bundles;
    default: return std::string(Engine::RuntimePlatformName(platform)) + postfix_bundles;
  }
}

std::string PathInfo::ToString() const { return Path(Languages::Language::None, "", "", "", false, true); }

std::size_t PathInfoHash::operator()(const PathInfo& path) const {
  const std::size_t first = std::hash<std::string>{}(path.prefix);
  // The shifts of the first hash make the mix depend on order, so swapping prefix and postfix
  // normally gives another value.
  return first ^ (std::hash<std::string>{}(path.postfix) + 0x9e3779b97f4a7c15ull + (first << 6) + (first >> 2));
}

}  // namespace ORBEX
