#pragma once
// Scene: a set of root game objects loaded together. Scenes are made and loaded by the
// runtime (engine/scene loads them from data files); a Scene pointer stays valid for the
// runtime's whole life, and IsLoaded() tells whether its objects still exist.
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Transform;

class Scene {
 public:
  const std::string& Name() const { return _name; }
  const std::string& Path() const { return _path; }
  int BuildIndex() const { return _buildIndex; }
  int Handle() const { return _handle; }
  bool IsLoaded() const { return _loaded; }
  bool IsValid() const { return _handle != 0; }
  int RootCount() const { return static_cast<int>(_roots.size()); }
  std::vector<GameObject*> GetRootGameObjects() const;
  const std::vector<Transform*>& Roots() const { return _roots; }

 private:
  friend class Runtime;
  friend class Transform;
  friend class GameObject;
  std::string _name;
  std::string _path;
  int _buildIndex = -1;
  int _handle = 0;
  bool _loaded = false;
  bool _unloading = false;
  std::vector<Transform*> _roots;
};

}  // namespace Engine
