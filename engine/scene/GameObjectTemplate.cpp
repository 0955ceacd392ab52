/*
 * Creates objects from a template document, through ObjectBuilder, or from a live hierarchy, by
 * cloning it. Both work in two phases: first the objects and components are made, then references
 * are settled, by the load context's fixups or through a map from originals to copies. Every
 * Instantiate keeps a Runtime::ConstructionScope open until the name and placement are final, so
 * further set-up steps belong inside it.
 */
#include "engine/scene/GameObjectTemplate.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {

// The base is initialised before the members, so Object receives the path before `_path` moves it
// away.
GameObjectTemplate::GameObjectTemplate(std::string path, nlohmann::ordered_json document)
    : Object(path), _path(std::move(path)), _document(std::move(document)) {}

namespace {

Scene* SceneFor(Transform* parent) {
  return parent ? parent->GetGameObject()->GetScene() : Runtime::Current().ActiveScene();
}

GameObject* BuildTemplate(const GameObjectTemplate& original, Transform* parent) {
  const Json& objects = original.Document()["objects"];
  if (!objects.is_array() || objects.empty()) {
    Log::Error("Template " + original.Path() + " has no objects");
    return nullptr;
  }
  LoadContext ctx("template " + original.Path());
  ObjectBuilder builder(SceneFor(parent), ctx);
  GameObject* root = builder.BuildTemplateRoot(objects, parent);
  // References wait until the whole list is built because they may point at later objects. The
  // deferred steps hold `ctx` by reference, so they must run before it goes out of scope.
  ctx.RunFixups();
  if (root) root->SetName(root->Name() + "(Clone)");
  return root;
}

}  // namespace

GameObject* Instantiate(const GameObjectTemplate& original, Transform* parent, bool worldPositionStays) {
  Runtime::ConstructionScope scope;
  // When the world position stays, the root is built without a parent and attached afterwards.
  // With a template at x = 5 and an unrotated, unscaled parent at x = 10, it ends at world x = 5;
  // otherwise 5 is a local offset and it ends at 15.
  GameObject* root = BuildTemplate(original, worldPositionStays ? nullptr : parent);
  if (root && worldPositionStays && parent) root->GetTransform()->SetParent(parent, true);
  return root;
}

GameObject* Instantiate(const GameObjectTemplate& original, Vector3 position, Quaternion rotation, Transform* parent) {
  Runtime::ConstructionScope scope;
  GameObject* root = BuildTemplate(original, parent);
  if (root) root->GetTransform()->SetPositionAndRotation(position, rotation);
  return root;
}

namespace {

// Copies the hierarchy of `source` under `parent`, recording every object pairing.
GameObject* CloneHierarchy(const GameObject& source, Transform* parent, std::unordered_map<const Object*, Object*>& map,
                           std::vector<std::pair<Component*, const Component*>>& components) {
  GameObject* copy = GameObject::Create(source.Name(), SceneFor(parent));
  // Object and transform are both recorded, since a reference may point at either.
  map[&source] = copy;
  map[source.GetTransform()] = copy->GetTransform();
  Transform* st = source.GetTransform();
  Transform* ct = copy->GetTransform();
  // Attached before the local values are set, so these count relative to the new parent.
  if (parent) ct->SetParent(parent, false);
  ct->SetLocalPosition(st->LocalPosition());
  ct->SetLocalRotation(st->LocalRotation());
  ct->SetLocalScale(st->LocalScale());
  copy->SetTag(source.Tag());
  copy->SetLayer(source.Layer());
  copy->SetActive(source.ActiveSelf());
  for (const auto& c : source.Components()) {
    // The new object already has its own transform, filled in above.
    if (dynamic_cast<const Transform*>(c.get())) continue;
    const TypeInfo* info = TypeRegistry::FindFor(*c);
    // A skipped component gets no map entry, so references to it keep pointing at the original.
    if (!info || !info->create) {
      Log::Warning("Instantiate: component " + DemangledTypeName(typeid(*c)) + " of '" + source.Name() +
                   "' is not registered and is not copied");
      continue;
    }
    auto* made = dynamic_cast<Component*>(info->create().release());
    copy->AddComponent(std::unique_ptr<Component>(made));
    map[c.get()] = made;
    // Only noted for now: its fields may refer to objects that are not cloned yet.
    components.emplace_back(made, c.get());
  }
  for (Transform* child : st->Children()) CloneHierarchy(*child->GetGameObject(), ct, map, components);
  return copy;
}

}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  Runtime::ConstructionScope scope;
  std::unordered_map<const Object*, Object*> map;
  std::vector<std::pair<Component*, const Component*>> components;
  GameObject* root = CloneHierarchy(original, worldPositionStays ? nullptr : parent, map, components);
  if (worldPositionStays) {
    // The copy has only the original's local values so far. An original at local x = 2 under a
    // plain parent at x = 10 stands at world x = 12, so the parentless copy must move from 2 to 12
    // before it is attached.
    root->GetTransform()->SetPositionAndRotation(original.GetTransform()->Position(),
                                                 original.GetTransform()->Rotation());
    if (parent) root->GetTransform()->SetParent(parent, true);
  }
  // References inside the hierarchy move to the copies; an object outside it is not in the map and
  // stays shared with the original.
  ReferenceRemap remap = [&map](Object* o) -> Object* {
    auto it = map.find(o);
    return it == map.end() ? o : it->second;
  };
  // FindFor cannot be null here, as CloneHierarchy records only components with a registered type.
  for (auto& [copy, source] : components) TypeRegistry::FindFor(*source)->Copy(*copy, *source, remap);
  root->SetName(original.Name() + "(Clone)");
  return root;
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
  GameObject* root = nullptr;
  {
    // The inner Instantiate opens and closes a scope of its own; this outer one also covers
    // setting the position and rotation.
    Runtime::ConstructionScope scope;
    root = Instantiate(original, parent, false);
    root->GetTransform()->SetPositionAndRotation(position, rotation);
  }
  return root;
}

}  // namespace Engine
