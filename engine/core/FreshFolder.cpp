/*
 * Has mkdtemp create the folder and overwrite the six X's in pattern, so the returned path is the
 * real one.
 */
#include "engine/core/FreshFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace Engine {

std::filesystem::path MakeFreshFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder from " + pattern);
  return pattern;
}

}  // namespace Engine
