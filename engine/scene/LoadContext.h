#pragma once
// LoadContext: what a field reader needs while a scene or template file is being built: the
// objects made so far by their path in the file (references are resolved after every object
// exists) and where to report problems.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class GameObject;
class Component;

class LoadContext {
 public:
  explicit LoadContext(std::string source) : _source(std::move(source)) {}

  const std::string& Source() const { return _source; }
  // The object being configured, for messages.
  void SetCurrentObject(std::string path) { _currentObject = std::move(path); }
  const std::string& CurrentObject() const { return _currentObject; }
  // The field being read, for messages of readers that run later (bound events).
  void SetCurrentField(std::string field) { _currentField = std::move(field); }
  const std::string& CurrentField() const { return _currentField; }

  // The first object registered under a path keeps it (names need not be unique).
  void AddObject(const std::string& path, GameObject* object) { _objects.try_emplace(path, object); }
  const std::unordered_map<std::string, GameObject*>& Objects() const { return _objects; }
  GameObject* FindObject(const std::string& path) const;
  // Resolves "Path/To/Object" or "Path/To/Object#TypeName" to a component of type T, or a
  // game object, after all objects exist.
  void Defer(std::function<void()> fixup) { _fixups.push_back(std::move(fixup)); }
  void RunFixups();

  // Reads one field of the current object (a component field or an object property): `read`
  // reports a bad value through Warn, a throw is caught and reported the same way, and every
  // message names the field. True when the value was taken, so the caller keeps it.
  bool GuardField(const std::string& field, const std::function<void()>& read);

  void Warn(const std::string& what) const;
  // Warnings so far: a reader compares counts to tell whether a value was rejected.
  int WarningCount() const { return _warnings; }

 private:
  std::string _source;
  std::string _currentObject;
  std::string _currentField;
  std::unordered_map<std::string, GameObject*> _objects;
  std::vector<std::function<void()>> _fixups;
  mutable int _warnings = 0;
};

}  // namespace Engine
