#pragma once
// PathInfo: a path descriptor: a root (a folder, an address, or the marker "main" for the
// project's global storage root) and a postfix appended after the language part.
#include <string>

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
  PathInfo(std::string prefixText, std::string postfixText) : prefix(std::move(prefixText)), postfix(std::move(postfixText)) {}
  PathInfo(const char* prefixText, const char* postfixText) : PathInfo(std::string(prefixText), std::string(postfixText)) {}
  // prefix empty when unique, else "main".
  PathInfo(std::string postfixText, bool unique) : prefix(unique ? "" : main_project_folder), postfix(std::move(postfixText)) {}

  bool IsUnique() const { return prefix != main_project_folder; }
  void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }
  bool operator==(const PathInfo&) const = default;

  std::string prefix;
  std::string postfix;
};

}  // namespace ORBEX
