/*
 * Checks both directions of the JSON conversion: exact text for a plain struct and a registered
 * component, then reading values back. Failures are judged by two signs together, the returned
 * result and the captured log, and a rejected text must also leave the target equal to its earlier
 * copy. The component type is registered here under a name of its own.
 */
#include "framework/game/DataExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "framework/game/FloatRange.h"
#include "framework/game/WeaponProperties.h"

using Game::Scripts::Additional::Extensions::DataExtensions;
using Game::Scripts::DataTypes::FloatRange;
using Game::Scripts::Infrastructure::ItemProperties::WeaponProperties;

namespace {

class Spawner final : public Engine::Behaviour {
 public:
  static const bool registered;
  int count = 3;
  std::string label = "wave";
  FloatRange delay{1, 2};
};
// The strings given to Field become the JSON keys, and the expected text in the first test lists
// them in this same order.
const bool Spawner::registered = Engine::TypeBuilder<Spawner>("DataExtensionsSpawner")
                                     .Field("count", &Spawner::count)
                                     .Field("label", &Spawner::label)
                                     .Field("delay", &Spawner::delay)
                                     .Done();

// Deliberately has no TypeBuilder entry, so looking up its type fails and ToJson falls back to an
// empty object.
class Unregistered final : public Engine::Behaviour {};

}  // namespace

TEST(DataExtensionsTest, WritesCompactJsonOfStructsAndRegisteredComponents) {
  Engine::Testing::TestWorld world;
  WeaponProperties weapon;
  weapon.Damage = 12;
  weapon.FireRate = 0.5f;
  weapon.AmmoCapacity = 30;
  // 0.5 has an exact binary form, so the expected text holds no rounding digits.
  EXPECT_EQ(DataExtensions::ToJson(weapon), R"({"Damage":12,"FireRate":0.5,"AmmoCapacity":30})");

  Spawner* spawner = Engine::GameObject::Create("s")->AddComponent<Spawner>();
  EXPECT_EQ(DataExtensions::ToJson(*spawner), R"({"count":3,"label":"wave","delay":{"Min":1.0,"Max":2.0}})");

  Engine::Testing::LogCapture log;
  EXPECT_EQ(DataExtensions::ToJson(*Engine::GameObject::Create("u")->AddComponent<Unregistered>()), "{}");
  EXPECT_TRUE(log.Contains("not a registered type"));
}

TEST(DataExtensionsTest, ReadsBackAndRejectsBadTextWithoutTouchingTheTarget) {
  Engine::Testing::TestWorld world;
  WeaponProperties weapon;
  // FireRate is left out on purpose: an absent field does not make the read fail.
  ASSERT_TRUE(DataExtensions::ToDeserialized(R"({"Damage":7,"AmmoCapacity":9})", weapon));
  EXPECT_EQ(weapon.Damage, 7);
  EXPECT_EQ(weapon.AmmoCapacity, 9);

  FloatRange range{4, 5};
  // The target starts with other bounds, so equality afterwards proves that both were replaced by
  // the round trip.
  ASSERT_TRUE(DataExtensions::ToDeserialized(DataExtensions::ToJson(FloatRange{-1, 8}), range));
  EXPECT_EQ(range, (FloatRange{-1, 8}));

  // Each text fails in the parser, before a value is built. weapon still holds 7 and 9 here, so a
  // target reset to defaults would be noticed.
  for (const char* malformed : {"", "{", R"({"Damage":)", "\xff\xfe"}) {
    Engine::Testing::LogCapture log;
    WeaponProperties untouched = weapon;
    EXPECT_FALSE(DataExtensions::ToDeserialized(malformed, untouched)) << malformed;
    EXPECT_EQ(untouched, weapon) << malformed;
    // Exactly one error is expected; the capture is made anew in each pass, so counts don't add up
    // across texts.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1) << malformed;
  }
  // A mistyped field is reported and skipped; the result is a new value with the rest.
  Engine::Testing::LogCapture log;
  ASSERT_TRUE(DataExtensions::ToDeserialized(R"({"Damage":"many","AmmoCapacity":4})", weapon));
  // Damage was 7 before this call; 0 shows that the skipped field comes from the fresh value and
  // not from the old target.
  EXPECT_EQ(weapon.Damage, 0);
  EXPECT_EQ(weapon.AmmoCapacity, 4);
  EXPECT_TRUE(log.Contains("expected a number"));
}
