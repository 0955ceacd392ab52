#include "engine/scene/LoadContext.h"

#include "engine/core/Log.h"

namespace Engine {

GameObject* LoadContext::FindObject(const std::string& path) const {
  auto it = _objects.find(path);
  return it == _objects.end() ? nullptr : it->second;
}

void LoadContext::RunFixups() {
  // Fixups may not add fixups, but be safe about it: walk by index.
  for (std::size_t i = 0; i < _fixups.size(); ++i) _fixups[i]();
  _fixups.clear();
}

void LoadContext::Warn(const std::string& what) const {
  ++_warnings;
  Log::Warning(_source + (_currentObject.empty() ? "" : " (object '" + _currentObject + "')") + ": " + what);
}

}  // namespace Engine
