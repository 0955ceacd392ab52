#pragma once
// MapBakeElementsAdapter: the level editor's list of the map pieces under an object that its
// bake tool merges, and whether the tool deletes them after baking. The game keeps the list
// as data and never bakes at run time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::Scripts::MapBaker {

class MapBakeElementsAdapter : public Engine::Component {
 public:
  // The objects of every mesh renderer below this one (depth first; its own object left out).
  void FindAllInsideObjects();

  const std::vector<Engine::Ref<Engine::GameObject>>& BakeObjects() const { return _bakeObjects; }
  bool DeleteAfterBake() const { return deleteAfterBake; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  std::vector<Engine::Ref<Engine::GameObject>> _bakeObjects;
  bool deleteAfterBake = false;
};

}  // namespace Game::Scripts::MapBaker
