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

std::string JoinPath(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

int DepthOf(const Transform* t) {
  int depth = 0;
  for (; t; t = t->Parent()) ++depth;
  return depth;
}

}  // namespace

std::vector<GameObject*> ObjectBuilder::BuildAll(const Json& objects, Transform* parent, const std::string& parentPath) {
  std::vector<GameObject*> made;
  if (!objects.is_array()) {
    _ctx.Warn("\"objects\" must be a list");
    return made;
  }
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
  if (entry.contains("parent") && entry["parent"].is_string()) {
    // Flat lists name their parent by path.
    std::string parentName = entry["parent"].get<std::string>();
    if (GameObject* p = _ctx.FindObject(parentName)) {
      parent = p->GetTransform();
      path = parentName;
    } else {
      _ctx.Warn("parent '" + parentName + "' is not an earlier object of this file");
    }
  }
  if (DepthOf(parent) >= kMaxHierarchyDepth) {
    _ctx.Warn("objects nested deeper than " + std::to_string(kMaxHierarchyDepth) + " levels are left out");
    return nullptr;
  }
  if (entry.contains("template")) return BuildInstance(entry, parent, path);
  std::string name = NameOf(entry, "GameObject");
  return BuildPlain(entry, parent, JoinPath(path, name), name);
}

std::string ObjectBuilder::NameOf(const Json& entry, const std::string& fallback) {
  const auto it = entry.find("name");
  if (it == entry.end()) return fallback;
  if (it->is_string()) return it->get<std::string>();
  _ctx.Warn("\"name\" must be a text");
  return fallback;
}

GameObject* ObjectBuilder::BuildPlain(const Json& entry, Transform* parent, const std::string& path,
                                      const std::string& name) {
  GameObject* go = GameObject::Create(name, _scene);
  if (parent) go->GetTransform()->SetParent(parent, false);
  _ctx.AddObject(path, go);
  _ctx.SetCurrentObject(path);
  ApplyObjectProperties(go, entry);
  if (entry.contains("components")) AddComponents(go, entry["components"]);
  if (entry.contains("children")) BuildAll(entry["children"], go->GetTransform(), path);
  return go;
}

GameObject* ObjectBuilder::BuildTemplateRoot(const Json& objects, Transform* parent) {
  GameObject* root = Build(objects[0], parent, "");
  if (!root) return nullptr;
  // Later entries of a flat list belong to the template when they name one of its objects as
  // their parent; any other entry would be a second root.
  bool extraRoots = false;
  for (std::size_t i = 1; i < objects.size(); ++i) {
    const Json& entry = objects[i];
    if (entry.contains("parent") && entry["parent"].is_string() && _ctx.FindObject(entry["parent"].get<std::string>()))
      Build(entry, nullptr, "");
    else
      extraRoots = true;
  }
  if (extraRoots) _ctx.Warn("several roots; only the first is used");
  return root;
}

GameObject* ObjectBuilder::BuildInstance(const Json& entry, Transform* parent, const std::string& parentPath) {
  std::string templatePath = entry["template"].is_string() ? entry["template"].get<std::string>() : "";
  if (std::find(_templates.begin(), _templates.end(), templatePath) != _templates.end()) {
    _ctx.Warn("the template '" + templatePath + "' instances itself");
    return nullptr;
  }
  auto tpl = Resources::Load<GameObjectTemplate>(templatePath);
  if (!tpl) {
    _ctx.Warn("missing template '" + templatePath + "'");
    return nullptr;
  }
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
  inner.RunFixups();

  std::string rootName = root->Name();
  std::string instanceName = NameOf(entry, rootName);
  std::string instancePath = JoinPath(parentPath, instanceName);
  for (const auto& [innerPath, object] : inner.Objects()) {
    if (innerPath == rootName) {
      _ctx.AddObject(instancePath, object);
    } else if (innerPath.rfind(rootName + "/", 0) == 0) {
      _ctx.AddObject(instancePath + innerPath.substr(rootName.size()), object);
    }
  }
  _ctx.SetCurrentObject(instancePath);
  ApplyObjectProperties(root, entry);
  if (entry.contains("overrides")) ApplyOverrides(instancePath, inner, rootName, entry["overrides"]);
  if (entry.contains("components")) AddComponents(root, entry["components"]);
  if (entry.contains("children")) BuildAll(entry["children"], root->GetTransform(), instancePath);
  return root;
}

void ObjectBuilder::ApplyObjectProperties(GameObject* go, const Json& entry) {
  Transform* t = go->GetTransform();
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    const std::string& key = it.key();
    const Json& v = it.value();
    try {
      ApplyObjectProperty(go, t, key, v);
    } catch (const std::exception& e) {
      // A value of the wrong kind inside a list; the other keys still apply.
      _ctx.Warn("bad value of '" + key + "': " + e.what());
    }
  }
}

void ObjectBuilder::ApplyObjectProperty(GameObject* go, Transform* t, const std::string& key, const Json& v) {
  if (key == "name") {
    if (v.is_string()) go->SetName(v.get<std::string>());  // else NameOf has reported it
  } else if (key == "tag" && v.is_string()) {
    go->SetTag(v.get<std::string>());
  } else if (key == "layer") {
    int layer = -1;
    if (v.is_number_integer()) {
      if (NumberAs(v, layer)) go->SetLayer(layer);
      else _ctx.Warn("layer out of range: " + v.dump());
    } else if (v.is_string()) {
      layer = LayerMask::NameToLayer(v.get<std::string>());
      if (layer < 0) _ctx.Warn("unknown layer '" + v.get<std::string>() + "'");
      else go->SetLayer(layer);
    }
  } else if (key == "active" && v.is_boolean()) {
    go->SetActive(v.get<bool>());
  } else if (key == "position") {
    Vector3 p = t->LocalPosition();
    ReadField(v, p, _ctx);
    t->SetLocalPosition(p);
  } else if (key == "rotation") {
    Quaternion q = t->LocalRotation();
    ReadField(v, q, _ctx);
    t->SetLocalRotation(q);
  } else if (key == "scale") {
    Vector3 s = t->LocalScale();
    ReadField(v, s, _ctx);
    t->SetLocalScale(s);
  } else if (key != "components" && key != "children" && key != "template" && key != "overrides" &&
             key != "parent" && key != "comment") {
    _ctx.Warn("unknown object key '" + key + "'");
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
    made.release();
    go->AddComponent(std::unique_ptr<Component>(component));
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
