#pragma once
// Where a screenshot goes, the same for the --screenshot option and the scenario step: an
// absolute path as it is; a relative one under <profile>/screenshots, without "." or ".."
// parts so it stays inside that folder. Either ends in .png.
#include <filesystem>
#include <string>

namespace Engine::Platform {

// False with the reason when the name is not a screenshot path.
bool ResolveScreenshotPath(const std::string& name, const std::filesystem::path& profileDir, std::filesystem::path& out,
                           std::string& error);

}  // namespace Engine::Platform
