/*
 * Checks Pool and PoolList against real objects in a simulated world. A fixture writes small
 * template files, loads them by name and supplies a parent object; the tests then build pools from
 * them and follow items as they leave and return. The pool tests watch the free list itself, while
 * the list tests also watch the record of handed-out items and the captured log, where misuse
 * shows up.
 */
#include "game/gameplay/Pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/PoolList.h"

namespace {

using Engine::GameObject;
using Engine::GameObjectTemplate;
using Game::TempMultiLevel::LowPolyLevel::Scripts::PoolList;

// Coins as templates in files, and a coin placed in the scene, under a parent.
class PoolTest : public ::testing::Test {
 protected:
  // The coin's height of 2 lets a test tell a kept template pose from a reset one.
  PoolTest() {
    world.WriteData("resources/Prefabs/Coin.json", R"({"objects": [{"name": "Coin", "position": [0, 2, 0]}]})");
    world.WriteData("resources/Prefabs/Gem.json", R"({"objects": [{"name": "Gem"}]})");
  }
  std::shared_ptr<GameObjectTemplate> Template(const std::string& name) {
    return Engine::Resources::Load<GameObjectTemplate>("Prefabs/" + name);
  }

  // Members initialise in declaration order, so the world exists before parent's initialiser
  // creates an object.
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  GameObject* parent = GameObject::Create("Coins");
};

TEST_F(PoolTest, FillsUpFrontUnderItsParentKeepingTheTemplatesPose) {
  Pool<GameObject> pool(3, Template("Coin"), parent->GetTransform(), false);
  EXPECT_EQ(pool.Size(), 3);
  ASSERT_EQ(pool.Count(), 3);
  for (const auto& item : pool.Items()) {
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_FLOAT_EQ(item->GetTransform()->LocalPosition().y, 2);
  }
}

TEST_F(PoolTest, ALiveTemplateJoinsAsTheLastFreeItem) {
  GameObject* placed = GameObject::Create("PlacedCoin");
  // With hasScene set, a size of 3 makes 3 - 1 = 2 copies and then appends the placed coin.
  Pool<GameObject> pool(3, placed, parent->GetTransform(), true);
  ASSERT_EQ(pool.Count(), 3);  // two copies and the template itself
  EXPECT_EQ(pool.Items().back().Get(), placed);
  EXPECT_EQ(placed->GetTransform()->Parent(), nullptr);  // joined without re-parenting
  EXPECT_NE(pool.Items().front().Get(), placed);
}

TEST_F(PoolTest, GetHandsOutInOrderAndMakesMoreWhenEmpty) {
  Pool<GameObject> pool(2, Template("Coin"), parent->GetTransform(), false);
  // Both pointers are read beforehand, because Get removes the entries they come from.
  GameObject* first = pool.Items()[0].Get();
  GameObject* second = pool.Items()[1].Get();
  EXPECT_EQ(pool.Get(), first);
  EXPECT_EQ(pool.Get(), second);
  EXPECT_EQ(pool.Count(), 0);
  GameObject* extra = pool.Get();
  ASSERT_NE(extra, nullptr);
  EXPECT_NE(extra, first);
  EXPECT_NE(extra, second);
  EXPECT_EQ(pool.Count(), 0);  // handed-out items are not tracked
}

TEST_F(PoolTest, GetByPredicateTakesTheFirstMatchOrMakesANewOneOutsideTheList) {
  Pool<GameObject> pool(3, Template("Coin"), parent->GetTransform(), false);
  // Renaming the middle item shows that the search passes over the first one and removes only the
  // match.
  pool.Items()[1]->SetName("Shiny");
  EXPECT_EQ(pool.Get([](GameObject* g) { return g->Name() == "Shiny"; })->Name(), "Shiny");
  EXPECT_EQ(pool.Count(), 2);

  // A copy is needed: Items() returns a reference to the pool's own list, which would compare
  // equal to itself whatever happened.
  const std::vector<Engine::Ref<GameObject>> before = pool.Items();
  GameObject* made = pool.Get([](GameObject* g) { return g->Name() == "Shiny"; });
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(pool.Items(), before);  // no match: the free list is unchanged
}

TEST_F(PoolTest, ADestroyedFreeItemNeverMatchesAndStaysInTheList) {
  Pool<GameObject> pool(2, Template("Coin"), parent->GetTransform(), false);
  GameObject* survivor = pool.Items()[1].Get();
  // The entry goes stale at once, so the predicate below, which accepts anything, is not asked
  // about it.
  Engine::Object::DestroyImmediate(pool.Items()[0].Get());
  EXPECT_EQ(pool.Get([](GameObject*) { return true; }), survivor);
  ASSERT_EQ(pool.Count(), 1);
  EXPECT_TRUE(pool.Items()[0].IsStale());
}

TEST_F(PoolTest, ReleaseKeepsOneEntryAndReparentsOnlyWhenAsked) {
  Pool<GameObject> pool(1, Template("Coin"), parent->GetTransform(), false);
  GameObject* coin = pool.Get();
  GameObject* holder = GameObject::Create("Hand");
  // The holder stands at x = 5 and the pool's parent at the origin, so the coin's final x tells
  // whether its world pose survived the move.
  holder->GetTransform()->SetPosition({5, 0, 0});
  coin->GetTransform()->SetParent(holder->GetTransform(), false);

  pool.Release(coin, false);
  // The second release finds the coin already listed and adds nothing.
  pool.Release(coin, false);
  EXPECT_EQ(pool.Count(), 1);
  EXPECT_EQ(coin->GetTransform()->Parent(), holder->GetTransform());

  // Being listed already does not stop the re-parenting; the two steps of Release are independent.
  pool.Release(coin, true);
  EXPECT_EQ(pool.Count(), 1);
  EXPECT_EQ(coin->GetTransform()->Parent(), parent->GetTransform());
  EXPECT_FLOAT_EQ(coin->GetTransform()->Position().x, 5);  // world pose kept
  EXPECT_TRUE(coin->ActiveSelf());                         // the pool never deactivates
}

TEST_F(PoolTest, RandomAndIndexedGetsRemoveTheItemTheyHandOut) {
  Pool<GameObject> pool(4, Template("Coin"), parent->GetTransform(), false);
  GameObject* third = pool.Items()[2].Get();
  EXPECT_EQ(pool.Get(2), third);
  // Three items remain, so index 7 is outside the list and nothing is removed.
  EXPECT_EQ(pool.Get(7), nullptr);
  std::set<GameObject*> seen;
  for (int i = 0; i < 3; ++i) seen.insert(pool.GetRandom());
  // Three different pointers show that a drawn item is gone before the next draw.
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_NE(pool.GetRandom(), nullptr);  // empty: a new one
}

TEST_F(PoolTest, AComponentPoolHandsOutTheTemplatesComponent) {
  world.WriteData("resources/Prefabs/Box.json",
                  R"({"objects": [{"name": "Box", "components": [{"type": "BoxCollider"}]}]})");
  auto box = Engine::Resources::Load<GameObjectTemplate>("Prefabs/Box");
  // T is a component here, so the pool stores what GetComponent finds on each copy's root.
  Pool<Engine::Transform> transforms(1, box, parent->GetTransform(), false);
  ASSERT_NE(transforms.Get(), nullptr);

  // With neither an asset nor a live object nothing can be copied; the null result is kept out of
  // the free list, so the count stays 0.
  Pool<Engine::Transform> missing(1, std::shared_ptr<GameObjectTemplate>{}, parent->GetTransform(), false);
  EXPECT_EQ(missing.Count(), 0);
  EXPECT_TRUE(log.Contains("Pool: the template '' is missing"));
}

// --- PoolList ---

TEST_F(PoolTest, PoolListMakesOnePoolPerTemplateUnderANamedRoot) {
  PoolList<GameObject> list({Template("Coin"), Template("Gem")}, "ItemsPool", 2);
  ASSERT_EQ(list.Pools().size(), 2u);
  Engine::Transform* root = PoolList<GameObject>::RootParent();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetGameObject()->Name(), "ItemsPool");
  EXPECT_EQ(list.Pools()[0]->Parent()->Parent(), root);
  EXPECT_EQ(list.Pools()[0]->Parent()->GetGameObject()->Name(), "Prefabs/Coin");
  EXPECT_EQ(list.Pools()[1]->Count(), 2);

  // This constructor takes no root and relies on the static one the first list set, so the order
  // of the two lists matters.
  PoolList<GameObject> more({Template("Gem")}, 1);  // under the same class-wide root
  EXPECT_EQ(more.Pools()[0]->Parent()->Parent(), root);
}

TEST_F(PoolTest, PoolListReleasesIntoThePoolAnItemCameFrom) {
  PoolList<GameObject> list({Template("Coin"), Template("Gem")}, parent->GetTransform(), 1);
  // Originals compare by asset pointer, so this lookup relies on a repeated load of the path
  // giving the same asset.
  GameObject* gem = list.GetByOriginPrefab(Template("Gem"));
  ASSERT_NE(gem, nullptr);
  EXPECT_EQ(gem->Name(), "Gem(Clone)");
  // Detached first, so that finding it under the gem pool's parent later proves Release moved it.
  gem->GetTransform()->SetParent(nullptr);
  EXPECT_EQ(list.UsedCount(), 1);

  EXPECT_EQ(list.Release(gem), gem);
  EXPECT_EQ(list.UsedCount(), 0);
  EXPECT_EQ(list.Pools()[1]->Count(), 1);
  EXPECT_EQ(list.Pools()[0]->Count(), 1);
  EXPECT_EQ(gem->GetTransform()->Parent(), list.Pools()[1]->Parent());

  // The first release erased its record, so this one logs an error and leaves the gem and its pool
  // alone.
  list.Release(gem);  // no longer handed out
  EXPECT_TRUE(log.Contains("was not handed out by this pool list"));
  EXPECT_EQ(list.GetByOriginPrefab(std::shared_ptr<GameObjectTemplate>{}), nullptr);
  EXPECT_TRUE(log.Contains("no pool holds the template"));
}

TEST_F(PoolTest, GetFreeOrNewPrefersAMatchingPoolWithFreeItems) {
  world.WriteData("resources/Prefabs/GoldCoin.json", R"({"objects": [{"name": "GoldCoin"}]})");
  PoolList<GameObject> list({Template("Coin"), Template("GoldCoin"), Template("Gem")}, parent->GetTransform(), 1);
  // Name() is the asset path for these templates, so both "Prefabs/Coin" and "Prefabs/GoldCoin"
  // match.
  auto isCoin = [](const PoolOriginal<GameObject>& t) { return t.Name().find("Coin") != std::string::npos; };
  // Taken straight from the pool, this coin bypasses the list's record, which is why UsedCount
  // ends at 3 and not 4.
  list.Pools()[0]->Get();  // the plain coins' pool has no free item now

  // The first round uses up the only free gold coin; the later rounds find no matching pool with
  // free items, so either coin pool may be drawn and makes a new instance.
  for (int i = 0; i < 3; ++i) {
    GameObject* item = list.GetFreeOrNew(isCoin);
    ASSERT_NE(item, nullptr);
    if (i == 0) EXPECT_EQ(item->Name(), "GoldCoin(Clone)");  // the only one with a free item
    else EXPECT_NE(item->Name(), "Gem(Clone)");              // neither has one: a new coin of either
  }
  EXPECT_EQ(list.UsedCount(), 3);
  // No matching template is an ordinary null result, not an error, as the empty log confirms.
  EXPECT_EQ(list.GetFreeOrNew([](const PoolOriginal<GameObject>&) { return false; }), nullptr);
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PoolTest, GetOfACountPicksEachFromAPool) {
  PoolList<GameObject> list({Template("Coin"), Template("Gem")}, parent->GetTransform(), 2);
  // Two pools of two hold four items, so five requests force at least one new instance whichever
  // pools are drawn.
  const std::vector<GameObject*> items = list.Get(5);
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(std::set<GameObject*>(items.begin(), items.end()).size(), 5u);
  EXPECT_EQ(list.UsedCount(), 5);
  // Handing out an item already on record would have logged an error here.
  EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
