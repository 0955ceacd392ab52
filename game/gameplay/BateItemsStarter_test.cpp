#include "game/gameplay/BateItemsStarter.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/BateItemPlace.h"
#include "game/gameplay/BateItemPlaces.h"
#include "game/gameplay/StarterPoint.h"
#include "game/progression/CustomizeItem.h"
#include "game/progression/CustomizeItemObjectsData.h"
#include "game/progression/CustomizeObjectDataSO.h"

namespace Starter::Implementations {
namespace {

using Game::Scripts::CheckpointSystem::Checkpoint;
using Game::Scripts::CustomizeCharacterSystem::CustomizeItem;
using Game::Scripts::CustomizeCharacterSystem::CustomizeItemObject;
using Game::Scripts::CustomizeCharacterSystem::CustomizeItemObjectsData;
using Game::Scripts::CustomizeCharacterSystem::CustomizeObjectDataSO;
using Game::Scripts::Level::BateItemPlace;
using Game::Scripts::Level::BateItemPlaces;
using Kind = Game::Scripts::CustomizeCharacterSystem::CharacterCustomizeItemType;

// A scene look catalogue of the given kinds (one item each), checkpoints 1 m apart along x
// from ID `firstId`, each with two display places showing one item, and the bait starter.
// Hair sits 0.5 m up in a holder of scale 2; hands have no settings.
class BaitItems : public ::testing::Test {
 protected:
  void Build(const std::vector<Kind>& kinds, int checkpointCount, int firstId = 10) {
    catalogue = Engine::GameObject::Create("LevelLooks")->AddComponent<CustomizeItemObjectsData>();
    std::vector<CustomizeItem*> templates;
    int id = 0;
    for (Kind kind : kinds) {
      auto data = std::make_shared<CustomizeObjectDataSO>();
      data->SetID(++id);
      data->SetCharacterCustomizeItemType(kind);
      auto* item = Engine::GameObject::Create("Look" + std::to_string(id))->AddComponent<CustomizeItemObject>();
      item->SetCustomizeItemData(data);
      templates.push_back(item);
    }
    catalogue->SetCustomizeItemObjects(templates);
    for (int i = 0; i < checkpointCount; ++i) {
      Engine::GameObject* object = Engine::GameObject::Create("Checkpoint" + std::to_string(firstId + i));
      object->GetTransform()->SetPosition({static_cast<float>(i), 0, 0});
      auto* places = Engine::GameObject::Create("Places")->AddComponent<BateItemPlaces>();
      std::vector<BateItemPlace*> shown;
      for (int p = 0; p < 2; ++p) {
        Engine::GameObject* placeObject = Engine::GameObject::Create("Place");
        placeObject->SetActive(false);
        auto* place = placeObject->AddComponent<BateItemPlace>();
        Engine::GameObject* holder = Engine::GameObject::Create("Holder");
        holder->GetTransform()->SetParent(placeObject->GetTransform(), false);
        place->SetUp(holder->GetTransform(),
                     {{Kind::Hair, {0, 0.5f, 0}, 2}, {Kind::Headdress, {0, 1, 0}, 1}, {Kind::Shoes, {0, 0, 0}, 1}});
        shown.push_back(place);
      }
      places->SetUp(shown, {1, 1});
      auto* checkpoint = object->AddComponent<Checkpoint>();
      checkpoint->SetUp(firstId + i, nullptr, object->GetTransform(), places);
      checkpoints.push_back(checkpoint);
    }
    point = Engine::GameObject::Create("Point")->AddComponent<::StarterPoint>();
    point->SetRadius(100);
    bait = Engine::GameObject::Create("Bait")->AddComponent<BateItemsStarter>();
    bait->SetUpItems(catalogue, BateItemsStarter::kDefaultMaxCount);
    bait->SetUp(point, {0.1f, 0.1f});
    starter = bait->Construct();
  }
  void At(float x) {
    point->GetTransform()->SetPosition({x, 0, 0});
    starter->TickUpdate();
  }
  int Shown(int index) const {
    return checkpoints[static_cast<std::size_t>(index)]->BateItemPlaces()->CurrentItemsCount();
  }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  CustomizeItemObjectsData* catalogue = nullptr;
  std::vector<Checkpoint*> checkpoints;
  ::StarterPoint* point = nullptr;
  BateItemsStarter* bait = nullptr;
  std::shared_ptr<IStarter> starter;
};

const std::vector<Kind> kFullCatalogue = {Kind::Hair,  Kind::Hair,      Kind::Hair,      Kind::Hands,       Kind::Shoes,
                                          Kind::Shoes, Kind::Headdress, Kind::Headdress, Kind::Accessories, Kind::Face};

}  // namespace

// Six distinct items of the four bait kinds are made, free (switched off) under the starter.
TEST_F(BaitItems, MakesSixDistinctItemsOfTheBaitKinds) {
  Build(kFullCatalogue, 0);
  ASSERT_EQ(bait->BateItems().size(), 6u);
  std::set<const void*> assets;
  for (const auto& item : bait->BateItems()) {
    assets.insert(item->CustomizeItemData().get());
    const Kind kind = item->CustomizeItemData()->GetCharacterCustomizeItemType();
    EXPECT_TRUE(kind == Kind::Hair || kind == Kind::Hands || kind == Kind::Headdress || kind == Kind::Shoes);
    EXPECT_FALSE(item->GetGameObject()->ActiveSelf());
    EXPECT_EQ(item->GetTransform()->Parent(), bait->GetTransform());
  }
  EXPECT_EQ(assets.size(), 6u);
  EXPECT_TRUE(bait->HasFreeItem());
}

// A catalogue short of bait items gives what it has, with a warning, instead of drawing forever.
TEST_F(BaitItems, ASmallCatalogueGivesAllItHas) {
  Build({Kind::Hair, Kind::Shoes, Kind::Face}, 0);
  EXPECT_EQ(bait->BateItems().size(), 2u);
  EXPECT_TRUE(log.Contains("fewer than 6"));
}

// Seven checkpoints in reach showing one item each: the nearest six get the six items, the
// seventh waits until the nearest leaves reach and frees its item.
TEST_F(BaitItems, TheNearestCheckpointsShowTheItemsAndALeavingOneFreesItsItem) {
  Build(kFullCatalogue, 7);
  point->SetRadius(6.5f);
  At(0);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Shown(i), 1) << "checkpoint at " << i << " m";
  EXPECT_EQ(Shown(6), 0) << "out of reach";
  point->SetRadius(100);
  At(0);
  EXPECT_EQ(Shown(6), 0) << "in reach, but no item is free";
  EXPECT_FALSE(bait->HasFreeItem());
  point->SetRadius(6.5f);
  At(7);  // the checkpoint at 0 m leaves reach
  EXPECT_EQ(Shown(0), 0);
  EXPECT_EQ(Shown(6), 1);
  for (BateItemPlace* place :
       {checkpoints[0]->BateItemPlaces()->Places()[0].Get(), checkpoints[0]->BateItemPlaces()->Places()[1].Get()}) {
    EXPECT_FALSE(place->HasItem());
    EXPECT_FALSE(place->GetGameObject()->ActiveSelf());
  }
}

// Checkpoints up to ID 9 never show items; from 10 on they do.
TEST_F(BaitItems, CheckpointsUpToNineShowNone) {
  Build(kFullCatalogue, 3, 8);  // IDs 8, 9 and 10
  At(0);
  EXPECT_EQ(Shown(0), 0);
  EXPECT_EQ(Shown(1), 0);
  EXPECT_EQ(Shown(2), 1);
}

// An item sits in its place's holder at its kind's offset and scale; a kind without settings
// shows in a holder of scale 0. Touching the place hides it but keeps the item there.
TEST_F(BaitItems, AnItemSitsAtItsKindsOffsetAndAKindWithoutSettingsIsHidden) {
  Build({Kind::Hair, Kind::Hands}, 1);
  auto* place = checkpoints[0]->BateItemPlaces()->Places()[0].Get();
  struct Row {
    Kind kind;
    float holderScale;
    float y;  // the item's local height in the holder
  };
  // clang-format off
  const Row rows[] = {
      {Kind::Hair,  2, 0.5f},
      {Kind::Hands, 0, 0},
  };
  // clang-format on
  for (const Row& row : rows) {
    CustomizeItem* item = nullptr;
    for (const auto& made : bait->BateItems())
      if (made->CustomizeItemData()->GetCharacterCustomizeItemType() == row.kind) item = made.Get();
    ASSERT_NE(item, nullptr);
    place->SetItem(item);
    EXPECT_TRUE(place->HasItem());
    EXPECT_TRUE(place->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(item->GetGameObject()->ActiveSelf());
    EXPECT_EQ(item->GetTransform()->Parent(), place->ItemContainer());
    EXPECT_FLOAT_EQ(place->ItemContainer()->LocalScale().x, row.holderScale);
    EXPECT_FLOAT_EQ(item->GetTransform()->LocalPosition().y, row.y);
    place->PickUp();
    EXPECT_FALSE(place->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(place->HasItem()) << "kept until the checkpoint leaves reach";
    EXPECT_EQ(place->RemoveItem(), item);
    EXPECT_FALSE(place->HasItem());
  }
}

}  // namespace Starter::Implementations
