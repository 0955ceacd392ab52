/*
 * Writes small files under the test world's resources folder and loads them back through the
 * public Resources calls. The tests cover which loader's product is returned for a requested
 * class, when two loads share one object, which errors are logged for a null result, and what
 * LoadAll collects. RewardTable and Reward are registered here so that a JSON file can name a data
 * asset type and fill a list of structs.
 */
#include <gtest/gtest.h>

#include "engine/scene/Resources.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

struct Reward {
  using IsDataStruct = void;
  std::string id;
  int amount = 0;
};
// Runs during static initialization, so the fields are known before a test loads a Reward.
const bool rewardFields = StructFields<Reward>::Add("id", &Reward::id) &&
                          StructFields<Reward>::Add("amount", &Reward::amount);

class RewardTable : public DataAsset {
 public:
  std::vector<Reward> rewards;
  int version = 0;
  static const bool registered;
};
const bool RewardTable::registered = TypeBuilder<RewardTable>("RewardTable")
                                         .Field("rewards", &RewardTable::rewards)
                                         .Field("version", &RewardTable::version)
                                         .Done();

}  // namespace

TEST(Resources, LoadsTextAndDataAssetsAndCachesThem) {
  TestWorld world;
  world.WriteData("resources/Texts/Hello.txt", "hello\xd0\x9f");
  world.WriteData(
      "resources/Configs/Daily.json",
      R"({"type": "RewardTable", "version": 3, "rewards": [{"id": "coins", "amount": 50}, {"id": "gems"}]})");
  auto text = Resources::Load<TextAsset>("Texts/Hello");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Text(), "hello\xd0\x9f");
  // Five letters plus one character of two bytes in UTF-8.
  EXPECT_EQ(text->Bytes().size(), 7u);

  auto table = Resources::Load<RewardTable>("Configs/Daily");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->version, 3);
  ASSERT_EQ(table->rewards.size(), 2u);
  EXPECT_EQ(table->rewards[0].id, "coins");
  EXPECT_EQ(table->rewards[0].amount, 50);
  // The "gems" entry gives no amount, so the member's default stays.
  EXPECT_EQ(table->rewards[1].amount, 0);
  // Equal pointers show that the second load came from the cache and built no other table.
  EXPECT_EQ(Resources::Load<RewardTable>("Configs/Daily"), table);
  // Asked for as its base class it is the same asset, not a second copy of the file.
  EXPECT_EQ(Resources::Load<DataAsset>("Configs/Daily").get(), static_cast<DataAsset*>(table.get()));
  // The same file read as text is another asset.
  EXPECT_NE(Resources::Load<TextAsset>("Configs/Daily"), nullptr);
  EXPECT_EQ(Resources::PathOf(table.get()), "Configs/Daily");
}

TEST(Resources, MissingWrongTypeAndUnsafePathsGiveNullAndAnError) {
  TestWorld world;
  world.WriteData("resources/Texts/Hello.txt", "hello");
  // This file exists, so the null for "../secret" comes from the refused path and not from a
  // missing file.
  world.WriteData("secret.txt", "outside the resource root");
  struct Row {
    const char* path;
    const char* expected;
  };
  const Row rows[] = {
      {"Texts/Missing", "Resource not found: Texts/Missing"},
      {"../secret", "Refused resource path '../secret'"},
      {"/etc/passwd", "Refused resource path"},
  };
  for (const Row& row : rows) {
    LogCapture log;
    EXPECT_EQ(Resources::Load<TextAsset>(row.path), nullptr) << row.path;
    EXPECT_TRUE(log.Contains(row.expected)) << row.path;
  }
  LogCapture log;
  // Hello.txt is found and read, but the text asset it gives isn't a RewardTable, so the search
  // ends as not found.
  EXPECT_EQ(Resources::Load<RewardTable>("Texts/Hello"), nullptr);  // a text is not a table
  EXPECT_TRUE(log.Contains("Resource not found: Texts/Hello"));
}

TEST(Resources, LoadAllReturnsEveryMatchingAssetUnderAFolderInPathOrder) {
  TestWorld world;
  // Written out of order, so that the sorted result can't be an accident of creation order;
  // Other/d lies outside the folder asked for.
  world.WriteData("resources/Replays/b.bytes", "B");
  world.WriteData("resources/Replays/a.bytes", "A");
  world.WriteData("resources/Replays/deep/c.txt", "C");
  world.WriteData("resources/Other/d.txt", "D");
  auto all = Resources::LoadAll<TextAsset>("Replays");
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->Text(), "A");
  EXPECT_EQ(all[1]->Text(), "B");
  EXPECT_EQ(all[2]->Text(), "C");
}
