#pragma once
// A folder made new under the system's temporary folder. A name made of the process ID is
// not enough: a process that never ran its destructors leaves its folder behind, and a later
// process given the recycled ID would start on that stale content.
#include <filesystem>
#include <string>

namespace Engine {

// "<temp>/<prefix>XXXXXX", created empty; throws std::runtime_error when it cannot be made.
std::filesystem::path MakeFreshFolder(const std::string& prefix);

}  // namespace Engine
