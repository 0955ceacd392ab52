#include "game/gameplay/BateItem.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/TestCharacter.h"
#include "game/shell/Currency/ResourceSystem.h"

namespace Game::Scripts::Level {
namespace {

using GameResources::ResourceSystem;
using GameResources::ResourceType;

// What touches a bait pickup decides whether it goes and what it pays: only this device's own
// character takes it (a copy of another player's character is never initialised here), and
// only a shop item pays its coin.
TEST(BateItem, OnlyThisDevicesOwnCharacterTakesItAndAShopItemPaysACoin) {
  struct Row {
    const char* toucher;
    int shopIndex;
    bool taken;
    int coins;  // from 10
  };
  // clang-format off
  const Row rows[] = {
      {"player",   1, true,  11},
      {"player",   0, true,  10},
      {"copy",     1, false, 10},
      {"crate",    1, false, 10},
  };
  // clang-format on
  for (const Row& row : rows) {
    Engine::Testing::TestWorld world;
    ResourceSystem::GetResource(ResourceType::Coins)->SetCount(10);
    Engine::GameObject* object = Engine::GameObject::Create("Crown");
    object->AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
    auto* item = object->AddComponent<BateItem>();
    item->SetShopIndex(row.shopIndex);
    Engine::GameObject* toucher = Engine::GameObject::Create(row.toucher);
    auto* collider = toucher->AddComponent<Engine::BoxCollider>();
    if (std::string(row.toucher) != "crate") Testing::AddTestCharacter(toucher, std::string(row.toucher) == "player");
    item->OnTriggerEnter(collider);
    EXPECT_EQ(!object->ActiveSelf(), row.taken) << row.toucher << " " << row.shopIndex;
    EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Coins)->Count(), row.coins) << row.toucher;
  }
}

}  // namespace
}  // namespace Game::Scripts::Level
