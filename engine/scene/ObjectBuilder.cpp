/*
 * Turns JSON object entries into live game objects. Build settles an entry's parent and path, then
 * passes it to BuildPlain, or to BuildInstance when it names a template; both apply properties and
 * components and recurse into children through BuildAll. An instance is made by a second builder
 * with its own LoadContext, and its objects are then entered in the outer context under the
 * instance's path. Bad input is reported through the context and skipped, so the rest can still
 * load. Entries are built in file order, because "parent" can name only an object already
 * registered.
 */
#include "engine/scene/ObjectBuilder.h"

#include <algorithm>

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Resources.h"

namespace Engine {
namespace {

// Building, activating and destroying a hierarchy recurse once per level, so a file may not
// nest objects deeper than this (far past any scene, short of the stack).
constexpr int kMaxHierarchyDepth = 256;

// An empty parent means a root, so "Door" stays "Door", while "Door" and "Hinge" give
// "Door/Hinge".
std::string JoinPath(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

// Counts t itself as well as its ancestors: null gives 0 and a root gives 1.
int DepthOf(const Transform* t) {
  int depth = 0;
  for (; t; t = t->Parent()) ++depth;
  return depth;
}

// The entry's name for messages before it is read: a malformed one reads as the fallback, and
// an empty fallback leaves the entry to be named by its parent's path.
std::string PathForMessages(const Json& entry, const std::string& parentPath, const std::string& fallback) {
  const auto it = entry.find("name");
  const std::string name = it != entry.end() && it->is_string() ? it->get<std::string>() : fallback;
  return name.empty() ? parentPath : JoinPath(parentPath, name);
}

// Reads an object property into a copy of its current value through the context's guard and
// hands it to `set` only when the whole value was good, so a bad one leaves the default.
template <typename T, typename Set>
void ReadProperty(LoadContext& ctx, const std::string& field, const Json& value, T current, Set set) {
  if (ctx.GuardField(field, [&] { ReadField(value, current, ctx); })) set(std::move(current));
}

}  // namespace

std::vector<GameObject*> ObjectBuilder::BuildAll(const Json& objects, Transform* parent,
                                                 const std::string& parentPath) {
  std::vector<GameObject*> made;
  if (!objects.is_array()) {
    _ctx.Warn("\"objects\" must be a list");
    return made;
  }
  // A rejected entry gives null and is left out, so the result can be shorter than the list.
  for (const Json& entry : objects)
    if (GameObject* go = Build(entry, parent, parentPath)) made.push_back(go);
  return made;
}

GameObject* ObjectBuilder::Build(const Json& entry, Transform* parent, const std::string& parentPath) {
  if (!entry.is_object()) {
    _ctx.Warn("an object entry must be a JSON object");
    return nullptr;
  }
  std::string path = parentPath;
  const bool instance = entry.contains("template");
  // Set before anything is read, so a bad "parent" is already reported against this entry. An
  // unnamed instance goes by its parent's path here, because the template's root name is not known
  // yet.
  _ctx.SetCurrentObject(PathForMessages(entry, path, instance ? "" : "GameObject"));
  if (entry.contains("parent")) {
    // Flat lists name their parent by path.
    _ctx.GuardField("parent", [&] {
      std::string parentName;
      ReadField(entry["parent"], parentName, _ctx);
      // An empty name keeps the parent and path passed in by the caller.
      if (parentName.empty()) return;
      GameObject* p = _ctx.FindObject(parentName);
      if (!p) {
        _ctx.Warn("'" + parentName + "' is not an earlier object of this file");
        return;
      }
      // Transform and path must change together: an entry "Hinge" with parent "Door" is registered
      // as "Door/Hinge", the path under which later entries look it up.
      parent = p->GetTransform();
      path = parentName;
    });
  }
  // A parent at depth 256 is already on the last allowed level. The walk follows live transforms,
  // so levels above a template instance count too. Returning here also drops the entry's children.
  if (DepthOf(parent) >= kMaxHierarchyDepth) {
    _ctx.Warn("objects nested deeper than " + std::to_string(kMaxHierarchyDepth) + " levels are left out");
    return nullptr;
  }
  if (instance) return BuildInstance(entry, parent, path);
  const std::string name = ReadName(entry, JoinPath(path, "GameObject"), "GameObject");
  return BuildPlain(entry, parent, JoinPath(path, name), name);
}

// The real path depends on the name being read, so messages about a bad name use the fallback
// path. A rejected name never reaches the lambda, which leaves the fallback in place. Callers set
// the current object again afterwards.
std::string ObjectBuilder::ReadName(const Json& entry, const std::string& fallbackPath, std::string fallback) {
  if (!entry.contains("name")) return fallback;
  _ctx.SetCurrentObject(fallbackPath);
  ReadProperty(_ctx, "name", entry["name"], fallback, [&](std::string read) { fallback = std::move(read); });
  return fallback;
}

GameObject* ObjectBuilder::BuildPlain(const Json& entry, Transform* parent, const std::string& path,
                                      const std::string& name) {
  GameObject* go = GameObject::Create(name, _scene);
  if (parent) go->GetTransform()->SetParent(parent, false);
  // Registered before its children are built, so that they can already name it as their "parent".
  _ctx.AddObject(path, go);
  _ctx.SetCurrentObject(path);
  ApplyObjectProperties(go, entry);
  if (entry.contains("components")) AddComponents(go, entry["components"]);
  // Children come last because building them changes the context's current object, and warnings
  // about this object's own properties and components must still carry its path.
  if (entry.contains("children")) BuildAll(entry["children"], go->GetTransform(), path);
  return go;
}

// The list must not be empty; BuildInstance checks that. The root hangs under the outer file's
// transform but gets an empty parent path, so paths inside the template start at the root's own
// name.
GameObject* ObjectBuilder::BuildTemplateRoot(const Json& objects, Transform* parent) {
  GameObject* root = Build(objects[0], parent, "");
  if (!root) return nullptr;
  // Later entries of a flat list belong to the template when they name one of its objects as
  // their parent; any other entry would be a second root.
  bool extraRoots = false;
  for (std::size_t i = 1; i < objects.size(); ++i) {
    const Json& entry = objects[i];
    // The type is tested first because get would throw on a value that is not a string. The null
    // parent passed to Build is replaced there by the object named in the entry.
    if (entry.contains("parent") && entry["parent"].is_string() && _ctx.FindObject(entry["parent"].get<std::string>()))
      Build(entry, nullptr, "");
    else extraRoots = true;
  }
  if (extraRoots) _ctx.Warn("several roots; only the first is used");
  return root;
}

// Builds the template in a context of its own, publishes its objects to the outer context under
// the instance's path, then lays the entry's properties, overrides, extra components and children
// on top.
GameObject* ObjectBuilder::BuildInstance(const Json& entry, Transform* parent, const std::string& parentPath) {
  std::string templatePath = entry["template"].is_string() ? entry["template"].get<std::string>() : "";
  // The list holds only the templates enclosing this one. If A holds B and B holds A, the list is
  // A, B when the inner A is met, and the recursion stops there. Two instances of A side by side
  // are fine, since each works on its own copy of the list.
  if (std::find(_templates.begin(), _templates.end(), templatePath) != _templates.end()) {
    _ctx.Warn("the template '" + templatePath + "' instances itself");
    return nullptr;
  }
  auto tpl = Resources::Load<GameObjectTemplate>(templatePath);
  if (!tpl) {
    _ctx.Warn("missing template '" + templatePath + "'");
    return nullptr;
  }
  // This refers into the template's document, so tpl has to stay alive while the objects are
  // built.
  const Json& objects = tpl->Document()["objects"];
  if (!objects.is_array() || objects.empty()) {
    _ctx.Warn("template '" + templatePath + "' has no objects");
    return nullptr;
  }
  // The template's own references resolve inside the template.
  LoadContext inner("template " + templatePath);
  std::vector<std::string> templates = _templates;
  templates.push_back(templatePath);
  ObjectBuilder builder(_scene, inner, std::move(templates));
  GameObject* root = builder.BuildTemplateRoot(objects, parent);
  if (!root) return nullptr;
  // Must run before the overrides are applied, or the template's own references would later
  // replace those set by an override.
  inner.RunFixups();

  // A copy from before SetName, because the paths in the inner context still begin with the
  // template's root name.
  const std::string rootName = root->Name();
  const std::string instanceName = ReadName(entry, JoinPath(parentPath, rootName), rootName);
  const std::string instancePath = JoinPath(parentPath, instanceName);
  root->SetName(instanceName);
  for (const auto& [innerPath, object] : inner.Objects()) {
    if (innerPath == rootName) {
      _ctx.AddObject(instancePath, object);
    } else if (innerPath.rfind(rootName + "/", 0) == 0) {
      // With root "Door" and instance path "House/Door 2", the inner path "Door/Hinge" loses its
      // first 4 characters and becomes "House/Door 2/Hinge". The slash in the prefix test keeps a
      // root called "Doorway" from matching.
      _ctx.AddObject(instancePath + innerPath.substr(rootName.size()), object);
    }
  }
  _ctx.SetCurrentObject(instancePath);
  ApplyObjectProperties(root, entry);
  // Overrides go before the added components, so they reach the template's component and not one
  // of the same type added by this entry.
  if (entry.contains("overrides")) ApplyOverrides(instancePath, inner, rootName, entry["overrides"]);
  if (entry.contains("components")) AddComponents(root, entry["components"]);
  if (entry.contains("children")) BuildAll(entry["children"], root->GetTransform(), instancePath);
  return root;
}

// Walks the keys present in the entry, so a property that is not mentioned keeps its value; for an
// instance that is the template's value.
void ObjectBuilder::ApplyObjectProperties(GameObject* go, const Json& entry) {
  Transform* t = go->GetTransform();
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    const std::string& key = it.key();
    const Json& v = it.value();
    if (key == "tag") {
      ReadProperty(_ctx, key, v, go->Tag(), [&](std::string tag) { go->SetTag(std::move(tag)); });
    } else if (key == "layer") {
      int layer = go->Layer();
      // A layer can be a name or a number. Each rejecting branch only warns, which makes
      // GuardField return false, so a value such as 32 leaves the old layer in place.
      const bool good = _ctx.GuardField(key, [&] {
        if (v.is_string()) {
          layer = LayerMask::NameToLayer(v.get<std::string>());
          if (layer < 0) _ctx.Warn("unknown layer '" + v.get<std::string>() + "'");
        } else if (v.is_number()) {
          if (!NumberAs(v, layer) || layer < 0 || layer > 31) _ctx.Warn("a layer must be in 0..31, not " + v.dump());
        } else {
          _ctx.Warn("expected a layer number or name");
        }
      });
      if (good) go->SetLayer(layer);
    } else if (key == "active") {
      ReadProperty(_ctx, key, v, go->ActiveSelf(), [&](bool active) { go->SetActive(active); });
    } else if (key == "position") {
      ReadProperty(_ctx, key, v, t->LocalPosition(), [&](Vector3 p) { t->SetLocalPosition(p); });
    } else if (key == "rotation") {
      ReadProperty(_ctx, key, v, t->LocalRotation(), [&](Quaternion q) { t->SetLocalRotation(q); });
    } else if (key == "scale") {
      ReadProperty(_ctx, key, v, t->LocalScale(), [&](Vector3 s) { t->SetLocalScale(s); });
    } else if (key != "name" && key != "parent" && key != "components" && key != "children" && key != "template" &&
               key != "overrides" && key != "comment") {
      // The keys excluded above are handled by other steps, apart from "comment", which is
      // accepted and ignored.
      _ctx.Warn("unknown object key '" + key + "'");
    }
  }
}

void ObjectBuilder::AddComponents(GameObject* go, const Json& components) {
  if (!components.is_array()) {
    _ctx.Warn("\"components\" must be a list");
    return;
  }
  for (const Json& c : components) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
      _ctx.Warn("a component entry needs a \"type\"");
      continue;
    }
    std::string typeName = c["type"].get<std::string>();
    const TypeInfo* info = TypeRegistry::Find(typeName);
    if (!info || !info->create) {
      _ctx.Warn("unknown component type '" + typeName + "'");
      continue;
    }
    std::unique_ptr<Object> made = info->create();
    auto* component = dynamic_cast<Component*>(made.get());
    if (!component) {
      _ctx.Warn("'" + typeName + "' is not a component");
      continue;
    }
    // Ownership is given up only after the cast has succeeded; an object that is not a component
    // is still destroyed by made.
    made.release();
    go->AddComponent(std::unique_ptr<Component>(component));
    // Fields are read once the component belongs to its object.
    info->Apply(*component, c, _ctx);
  }
}

void ObjectBuilder::ApplyOverrides(const std::string& instancePath, const LoadContext& instance,
                                   const std::string& rootName, const Json& overrides) {
  if (!overrides.is_object()) {
    _ctx.Warn("\"overrides\" must be an object of paths");
    return;
  }
  for (auto it = overrides.begin(); it != overrides.end(); ++it) {
    // This path is for messages and uses the instance's name, while the lookup below uses the
    // template's root name: for "Hinge" they could be "Door 2/Hinge" and "Door/Hinge".
    std::string path = it.key().empty() ? instancePath : instancePath + "/" + it.key();
    // Looked up among the instance's own objects: an earlier object of this file at the same
    // path is no part of it (and its fields may wait on references to be set).
    GameObject* target = instance.FindObject(it.key().empty() ? rootName : rootName + "/" + it.key());
    if (!target) {
      _ctx.Warn("override of a missing object '" + path + "'");
      continue;
    }
    _ctx.SetCurrentObject(path);
    if (!it.value().is_object()) {
      _ctx.Warn("override of '" + path + "' must be an object of components");
      continue;
    }
    for (auto c = it.value().begin(); c != it.value().end(); ++c) {
      const TypeInfo* info = TypeRegistry::Find(c.key());
      // The match is on the exact dynamic type, so a derived component is not found under its
      // base's name. With several of the same type, the last one is taken.
      Component* component = nullptr;
      if (info)
        for (const auto& owned : target->Components())
          if (typeid(*owned) == *info->type) component = owned.get();
      if (!component) {
        _ctx.Warn("override of a missing component '" + c.key() + "'");
        continue;
      }
      info->Apply(*component, c.value(), _ctx);
    }
  }
}

}  // namespace Engine
