#pragma once
// GameObjectTemplate: a reusable object hierarchy described in a data file, and the
// functions that make live copies of templates and of existing objects.
//
// Instantiation builds the whole hierarchy before any component's Awake (references between
// its components are set first), then runs Awake / OnEnable in creation order.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"

namespace Engine {

class GameObjectTemplate : public Object {
 public:
  GameObjectTemplate(std::string path, nlohmann::ordered_json document);
  const std::string& Path() const { return _path; }
  const nlohmann::ordered_json& Document() const { return _document; }

 private:
  std::string _path;
  nlohmann::ordered_json _document;
};

// Under a parent: with worldPositionStays the template's pose is taken as a world pose.
GameObject* Instantiate(const GameObjectTemplate& original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(const GameObjectTemplate& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
// A copy of a live hierarchy: registered fields are copied; references into the copied
// hierarchy point at the copies, references outside it stay as they are.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

}  // namespace Engine
