#include "game/gameplay/MapBakeElementsAdapter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestWorld.h"

namespace Game::Scripts::MapBaker {

// The bake list holds every drawn piece below the adapter, depth first, but not the adapter's
// own object nor the pieces that draw nothing.
TEST(MapBakeElementsAdapter, FindsTheDescendantsWithMeshRenderersDepthFirst) {
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  auto make = [](const std::string& name, Engine::GameObject* parent, bool drawn) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    if (parent) object->GetTransform()->SetParent(parent->GetTransform());
    if (drawn) object->AddComponent<Engine::MeshRenderer>();
    return object;
  };
  Engine::GameObject* map = make("Map", nullptr, true);
  Engine::GameObject* floor = make("Floor", map, true);
  make("Tile", floor, true);
  make("Marker", floor, false);
  Engine::GameObject* empty = make("Group", map, false);
  make("Rock", empty, true);
  auto* adapter = map->AddComponent<MapBakeElementsAdapter>();
  adapter->FindAllInsideObjects();
  adapter->FindAllInsideObjects();  // a second search replaces the list
  std::vector<std::string> names;
  for (const auto& object : adapter->BakeObjects()) names.push_back(object->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Floor", "Tile", "Rock"}));
  EXPECT_FALSE(adapter->DeleteAfterBake());
}

}  // namespace Game::Scripts::MapBaker
