/*
 * Turns a screenshot name into a file path by checks on the text alone, without touching the disk.
 */
#include "engine/platform/ScreenshotPath.h"

namespace Engine::Platform {

namespace fs = std::filesystem;

bool ResolveScreenshotPath(const std::string& name, const fs::path& profileDir, fs::path& out, std::string& error) {
  const fs::path path(name);
  // The match is case-sensitive, and a bare ".png" is refused because it counts as a stem without
  // an extension.
  if (name.empty() || path.extension() != ".png") {
    error = "a screenshot is a path ending in .png, not '" + name + "'";
    return false;
  }
  if (path.is_absolute()) {
    out = path;
    return true;
  }
  for (const fs::path& part : path) {
    // Whole parts are compared, so "a..b.png" passes.
    if (part == ".." || part == "." || part.has_root_directory()) {
      error = "a relative screenshot path stays under <profile>/screenshots, without '..' or '.' parts: '" + name + "'";
      return false;
    }
  }
  out = profileDir / "screenshots" / path;
  return true;
}

}  // namespace Engine::Platform
