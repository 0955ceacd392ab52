/*
 * Keeps track of what a file build is reading, so that warnings can name the object and field, and
 * holds the object lookup and the deferred reference fixups.
 */
#include "engine/scene/LoadContext.h"

#include <utility>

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

bool LoadContext::GuardField(const std::string& field, const std::function<void()>& read) {
  // The outer field name is put back afterwards, so a nested read does not mislabel later
  // warnings.
  const std::string outer = std::exchange(_currentField, field);
  const int before = _warnings;
  try {
    read();
  } catch (...) {
    // This warning also raises the count, so a throw makes the result false.
    Warn("bad value: " + DescribeCaught().message);
  }
  _currentField = outer;
  return _warnings == before;
}

void LoadContext::Warn(const std::string& what) const {
  ++_warnings;
  std::string where;
  if (!_currentObject.empty()) where = "object '" + _currentObject + "'";
  if (!_currentField.empty()) where += (where.empty() ? "" : ", ") + std::string("field '") + _currentField + "'";
  Log::Warning(_source + (where.empty() ? "" : " (" + where + ")") + ": " + what);
}

}  // namespace Engine
