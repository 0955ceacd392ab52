#pragma once
// PathInfo: a path descriptor: a root (a folder, an address, or the marker "main" for the
// project's global storage root) and a postfix appended after the language part. The language
// part is the member name in lower case, nothing for None. Text identifiers and download
// addresses of text tables and asset bundles are built from it.
#include <cstddef>
#include <string>

#include "engine/core/Application.h"
#include "framework/core/Languages.h"

namespace ORBEX {

struct PathInfo {
  using IsDataStruct = void;
  static constexpr const char* main_project_folder = "main";
  static constexpr const char* separator = "/";
  static constexpr const char* postfix_bundles = "Bundles";
  static constexpr const char* android_unified = "Android";
  static constexpr const char* ios_unified = "iOS";
  static constexpr const char* osx_standalone_unified = "StandaloneOSX";
  static constexpr const char* windows_standalone_unified = "StandaloneWindows";
  static constexpr unsigned without_version_folder = 4294967295u;

  PathInfo() = default;
  PathInfo(std::string prefixText, std::string postfixText)
      : prefix(std::move(prefixText)), postfix(std::move(postfixText)) {}
  PathInfo(const char* prefixText, const char* postfixText)
      : PathInfo(std::string(prefixText), std::string(postfixText)) {}
  // prefix empty when unique, else "main".
  PathInfo(std::string postfixText, bool unique)
      : prefix(unique ? "" : main_project_folder), postfix(std::move(postfixText)) {}

  bool IsUnique() const { return prefix != main_project_folder; }
  void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }
  bool operator==(const PathInfo&) const = default;

  // The resource or web identifier: GetRootForResource + language part + postfix.
  std::string PathResource(Languages::Language lang, bool allow_local_lang, bool force_local) const;
  // The root; cut to its last folder (a relative resource path) when the language is read
  // locally: forced, or allowed and listed in the settings' localized_local_storage.
  std::string GetRootForResource(Languages::Language lang, bool allow_local_lang, bool force_local) const;
  // The running platform's folder and the settings' global assets version folder.
  std::string Path(Languages::Language lang) const;
  // Under the streaming-assets folder when there is no root.
  std::string Path(Languages::Language lang, const std::string& platform, const std::string& version,
                   bool allow_editor_redirect) const;
  // root + platform/ + version/ + language part + postfix; without a root, local_root/ +
  // platform/ + language part + postfix. A player has no editor bundle buffer to redirect to.
  std::string Path(Languages::Language lang, const std::string& local_root, const std::string& platform,
                   const std::string& version, bool allow_editor_redirect, bool allow_local_lang) const;
  // Nothing for a locally read language, the global storage root for "main", else prefix.
  std::string GetRoot(Languages::Language lang, bool allow_local_lang) const;
  bool IsHttps(Languages::Language lang, bool allow_local_lang) const;
  bool IsLocal(Languages::Language lang, bool allow_local_lang) const { return !IsHttps(lang, allow_local_lang); }
  // "AndroidBundles", "iOSBundles", "StandaloneOSXBundles", "StandaloneWindowsBundles", or
  // the platform's own name + "Bundles".
  static std::string GetPlatformFolderName();
  static std::string GetPlatformFolderName(Engine::RuntimePlatform platform);
  // root + postfix.
  std::string ToString() const;

  std::string prefix;
  std::string postfix;
};

struct PathInfoHash {
  std::size_t operator()(const PathInfo& path) const;
};

}  // namespace ORBEX
