/*
 * Loads a small scene from JSON through the scene manager and checks that the component fields
 * written there reach the physics objects, then runs the world to see that they also act in the
 * simulation. The types are registered before the scene loads, and the log is captured from before
 * the load, so the check for unknown fields covers the whole of it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

TEST(PhysicsTypesTest, SceneFileConfiguresBodiesAndColliders) {
  ASSERT_TRUE(RegisterPhysicsTypes());
  TestWorld world;
  world.WriteData("build-list.json", R"({"scenes": ["Yard"]})");
  world.WriteData("scenes/Yard.json", R"({"objects": [
    {"name": "Floor", "components": [{"type": "BoxCollider", "size": [10, 1, 10], "dynamicFriction": 0.2,
                                      "frictionCombine": "Minimum"}]},
    {"name": "Climber", "position": [0, 3, 0], "layer": "Default",
     "components": [{"type": "CapsuleCollider", "radius": 0.3, "height": 1.8, "direction": 1},
                    {"type": "Rigidbody", "mass": 70, "drag": 0.5, "constraints": 112}]},
    {"name": "Zone", "components": [{"type": "BoxCollider", "isTrigger": true, "center": [0, 5, 0]}]},
    {"name": "Coin", "components": [{"type": "CircleCollider2D", "radius": 0.4, "isTrigger": true},
                                    {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0}]}
  ]})");
  LogCapture log;
  ASSERT_NE(SceneManager::LoadSceneNow("Yard"), nullptr);
  auto* floor = GameObject::Find("Floor")->GetComponent<BoxCollider>();
  EXPECT_EQ(floor->Size(), Vector3(10, 1, 10));
  EXPECT_FLOAT_EQ(floor->Material().dynamicFriction, 0.2f);
  EXPECT_EQ(floor->Material().frictionCombine, PhysicMaterialCombine::Minimum);
  auto* body = GameObject::Find("Climber")->GetComponent<Rigidbody>();
  EXPECT_FLOAT_EQ(body->Mass(), 70);
  // The file gives the constraints as a bare number: 112 is 16 + 32 + 64, and that sum has to
  // equal kFreezeRotation.
  EXPECT_EQ(body->Constraints(), static_cast<unsigned>(kFreezeRotation));
  EXPECT_FLOAT_EQ(GameObject::Find("Climber")->GetComponent<CapsuleCollider>()->Radius(), 0.3f);
  EXPECT_TRUE(GameObject::Find("Zone")->GetComponent<BoxCollider>()->IsTrigger());
  EXPECT_EQ(GameObject::Find("Coin")->GetComponent<Rigidbody2D>()->BodyType(), RigidbodyType2D::Kinematic);
  EXPECT_FALSE(log.Contains("unknown field"));

  // The floor is 1 m high around the origin, so its top is at 0.5. The capsule is 1.8 m high, so
  // its centre rests 0.9 above that, at 1.4. It starts at 3 and has to fall 1.6 m and settle
  // within these 2 seconds.
  world.runtime().RunFor(2.0f);
  EXPECT_NEAR(body->Position().y, 0.5f + 0.9f, 0.03f);  // standing on the floor
}
