/*
 * Checks the settings parser on good and bad text, then the shipped data file, and last the
 * settings as a running world applies them. Expected layer numbers follow from positions in the
 * "layers" array.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"

using namespace Engine;

TEST(PhysicsSettingsTest, ParsesLayersMatrixAndGravity) {
  Runtime runtime;
  PhysicsSettings settings;
  // Seven names are given, so "UI" is layer 5 and "Character" layer 6; the second pair makes a
  // layer ignore itself.
  ASSERT_TRUE(settings.Parse(R"({"gravity": [0, -20, 0], "queriesHitTriggers": false,
                                 "layers": ["Default", "", "", "", "", "UI", "Character"],
                                 "ignoreCollisions": [["UI", "Character"], ["Character", "Character"]]})",
                             "test"));
  EXPECT_EQ(settings.Gravity(), Vector3(0, -20, 0));
  EXPECT_FALSE(settings.QueriesHitTriggers());
  EXPECT_EQ(settings.LayerName(6), "Character");
  EXPECT_FALSE(settings.LayersCollide(5, 6));
  EXPECT_FALSE(settings.LayersCollide(6, 5));
  EXPECT_FALSE(settings.LayersCollide(6, 6));
  EXPECT_TRUE(settings.LayersCollide(0, 6));
  EXPECT_TRUE(settings.LayersCollide(5, 5));
  // Bits 5 and 6 are cleared by the two pairs and the others stay set: 0xFFFFFF9F.
  EXPECT_EQ(settings.CollisionMask(6), ~((1u << 5) | (1u << 6)));
}

TEST(PhysicsSettingsTest, MalformedTextIsRefusedWholeAndLogged) {
  // Covers bad syntax, a wrong root, wrong value types, 33 layer names and unknown layers. The
  // last row has a valid gravity before its bad pair, so it would show a partly applied parse.
  const char* rows[] = {
      "",
      "{",
      "[1, 2]",
      R"({"gravity": [0, "down", 0]})",
      R"({"gravity": [0, -9]})",
      R"({"queriesHitTriggers": 1})",
      R"({"layers": "Default"})",
      R"({"layers": [1]})",
      R"({"layers": ["a","b","c","d","e","f","g","h","i","j","k","l","m","n","o","p","q","r","s","t","u","v","w","x","y","z","A","B","C","D","E","F","G"]})",
      R"({"ignoreCollisions": [["Default"]]})",
      R"({"ignoreCollisions": [["Default", "Nowhere"]]})",
      R"({"gravity": [0, 5, 0], "ignoreCollisions": [["Default", 3]]})",
  };
  Runtime runtime;
  int errors = 0;
  Log::MessageReceived().Add([&](const std::string&, const std::string&, LogType type) {
    if (type == LogType::Error) ++errors;
  });
  for (const char* text : rows) {
    SCOPED_TRACE(text);
    PhysicsSettings settings;
    int before = errors;
    EXPECT_FALSE(settings.Parse(text, "bad.json"));
    // The tally runs on across rows, so each is compared with its own start: exactly one error per
    // refusal.
    EXPECT_EQ(errors, before + 1);
    EXPECT_EQ(settings.Gravity(), Vector3(0, -9.81f, 0));  // nothing half-applied
    EXPECT_TRUE(settings.LayersCollide(0, 0));
  }
}

TEST(PhysicsSettingsTest, ShippedFileNamesTheGameLayers) {
  Runtime runtime;
  PhysicsSettings settings;
  ASSERT_TRUE(settings.LoadFile(std::string(TC_SOURCE_DIR) + "/data/physics.json"));
  for (const char* name : {"Default", "UI", "Character", "OverUI"}) {
    bool found = false;
    // Any index will do; the test fixes which names exist, not their order.
    for (int i = 0; i < PhysicsSettings::kLayerCount; ++i) found |= settings.LayerName(i) == name;
    EXPECT_TRUE(found) << name;
  }
}

TEST(PhysicsSettingsTest, WorldReadsTheDataFolderOrFallsBackToAllColliding) {
  {
    // Each block has its own runtime, and the first is destroyed before the second is built with
    // another data folder.
    RuntimeOptions options;
    options.application.dataDir = std::string(TC_SOURCE_DIR) + "/data";
    Runtime runtime(options);
    // Requested before any layer name is looked up; the returned world itself is not needed.
    PhysicsWorld::Current();
    int character = LayerMask::NameToLayer("Character");
    ASSERT_GE(character, 0);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(LayerMask::NameToLayer("UI"), character));
  }
  {
    RuntimeOptions options;
    options.application.dataDir = "/nonexistent";
    Runtime runtime(options);
    // Tries all 32 x 32 ordered pairs, so both directions and each layer against itself are
    // covered.
    for (int a = 0; a < 32; ++a)
      for (int b = 0; b < 32; ++b) ASSERT_FALSE(Physics::GetIgnoreLayerCollision(a, b));
    EXPECT_EQ(Physics::Gravity(), Vector3(0, -9.81f, 0));
  }
}
