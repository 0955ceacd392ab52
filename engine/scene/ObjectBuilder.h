#pragma once
// ObjectBuilder: makes game objects from the "objects" list of a scene or template file.
//
// One entry:
//   { "name": "Door", "tag": "Untagged", "layer": "Default" or 0, "active": true,
//     "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],   (local pose)
//     "parent": "Path/Of/Earlier/Object",          (optional, for flat lists)
//     "components": [ { "type": "Mover", "_speed": 2, "target": "Door/Hinge" } ],
//     "children": [ ...entries... ] }
// or a template instance with overrides:
//   { "template": "Prefabs/Door", "name": "Door 2", "position": [4, 0, 0],
//     "overrides": { "": { "Mover": { "_speed": 3 } }, "Hinge": { "Mover": { ... } } },
//     "children": [ ... ] }
// Paths are names joined by '/', from a root of the file; inside an instance, the
// template's objects are reached under the instance's path.
// Callers open a Runtime::ConstructionScope around the build and run the context's fixups
// before it closes, so references are set before any Awake.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {

class Scene;

class ObjectBuilder {
 public:
  // templates: the templates whose instances are being built around this file, outermost
  // first; an instance of one of them would build forever.
  ObjectBuilder(Scene* scene, LoadContext& context, std::vector<std::string> templates = {})
      : _scene(scene), _ctx(context), _templates(std::move(templates)) {}
  // Builds every entry under `parent` (roots of the scene when null); returns the made roots.
  std::vector<GameObject*> BuildAll(const Json& objects, Transform* parent, const std::string& parentPath = "");
  GameObject* Build(const Json& entry, Transform* parent, const std::string& parentPath);
  // The root of a template file: its first entry, with the later entries that name an object
  // of it as their parent (flat lists).
  GameObject* BuildTemplateRoot(const Json& objects, Transform* parent);

 private:
  GameObject* BuildPlain(const Json& entry, Transform* parent, const std::string& path, const std::string& name);
  GameObject* BuildInstance(const Json& entry, Transform* parent, const std::string& parentPath);
  void ApplyObjectProperties(GameObject* go, const Json& entry);
  void ApplyObjectProperty(GameObject* go, Transform* t, const std::string& key, const Json& v);
  void AddComponents(GameObject* go, const Json& components);
  // Overrides name objects by their path under the instance's root.
  void ApplyOverrides(const std::string& instancePath, const LoadContext& instance, const std::string& rootName,
                      const Json& overrides);
  // The entry's "name", or the fallback when it has none or it is not a text (reported).
  std::string NameOf(const Json& entry, const std::string& fallback);

  Scene* _scene;
  LoadContext& _ctx;
  std::vector<std::string> _templates;
};

}  // namespace Engine
