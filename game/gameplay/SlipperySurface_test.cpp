/*
 * Two kinds of test share one fixture. Some call the surface's methods directly on a crate kept
 * far above the ice, so that no contact adds to the result and the arithmetic can be checked by
 * itself. The others place bodies on or in the ice and run physics steps, so that the callbacks do
 * the work. Table-driven tests destroy their objects at the end of each row, which keeps one row's
 * ice from acting on the next row's body.
 */
#include "game/gameplay/SlipperySurface.h"

#include <gtest/gtest.h>

#include "game/gameplay/SurfaceFixture.h"

namespace SurfaceTesting {
namespace {

using GravityType = Game::Scripts::Character::CharacterGravity::GravityType;

class SlipperySurfaceTest : public SurfaceFixture {
 protected:
  // The slab is 0.5 m thick, so at the default position its top lies at y = 0 and heights in the
  // tests can be read as heights above the ice.
  SlipperySurface* Ice(Vector3 position = {0, -0.25f, 0}, Vector3 euler = {0, 0, 0}) {
    return Block("Ice", position, {6, 0.5f, 6}, euler)->AddComponent<SlipperySurface>();
  }
  static void ExpectVector(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
  }
};

TEST_F(SlipperySurfaceTest, ABodyOnTheIceLosesItsDragAndGetsItBackOnLeaving) {
  struct Case {
    float linear, angular;
    float onIceLinear, onIceAngular;
  };
  // clang-format off
  const Case cases[] = {
      {0.5f,  0.3f,  0.1f,  0.1f},
      {0.05f, 0.05f, 0.05f, 0.05f},  // less than the ice's own stays
      {0,     2,     0,     0.1f},
  };
  // clang-format on
  for (const Case& c : cases) {
    // With 25 m between them the two never touch, so the direct calls below are the only entries
    // and exits.
    SlipperySurface* ice = Ice({0, -20, 0});
    Engine::Rigidbody* crate = Crate("Crate", {0, 5, 0}, false);
    crate->SetDrag(c.linear);
    crate->SetAngularDrag(c.angular);
    ice->TryEnter(crate);
    EXPECT_FLOAT_EQ(crate->Drag(), c.onIceLinear);
    EXPECT_FLOAT_EQ(crate->AngularDrag(), c.onIceAngular);
    // Were the second entry recorded, the exit would give back 0.02 instead of the row's own drag.
    crate->SetDrag(0.02f);  // entering again while on the ice keeps the first record
    ice->TryEnter(crate);
    ice->TryExit(crate);
    EXPECT_FLOAT_EQ(crate->Drag(), c.linear);
    EXPECT_FLOAT_EQ(crate->AngularDrag(), c.angular);
    EXPECT_FALSE(ice->HoldsDragOf(crate));
    Engine::Object::DestroyImmediate(ice->GetGameObject());
    Engine::Object::DestroyImmediate(crate->GetGameObject());
  }
}

TEST_F(SlipperySurfaceTest, ContactsRecordTheDragOfALocalBodyButNotOfAnotherPlayersCopy) {
  SlipperySurface* ice = Ice();
  Engine::Rigidbody* crate = Crate("Crate", {-2, 0.3f, 0});
  crate->SetDrag(0.5f);
  Hero local = MakeHero("Local", {0, 0.2f, 0});
  local.body->SetDrag(0.5f);
  // The volume spans z from 3.5 to 6.5 while the solid ice ends at z = 3, so the copy meets only
  // the volume.
  GameObject* volume = Block("IceVolume", {0, 0.5f, 5}, {6, 1, 3});  // the copy stands in it
  volume->GetComponent<Engine::BoxCollider>()->SetIsTrigger(true);
  SlipperySurface* iceVolume = volume->AddComponent<SlipperySurface>();
  Hero copy = MakeHero("Copy", {2, 0, 5}, false);
  copy.body->SetDrag(0.5f);
  // Long enough for the crate and the local character to drop onto the ice and be recorded.
  Steps(20);
  EXPECT_FLOAT_EQ(crate->Drag(), 0.1f);
  EXPECT_FLOAT_EQ(local.body->Drag(), 0.1f);
  EXPECT_FLOAT_EQ(copy.body->Drag(), 0.5f);
  EXPECT_FALSE(iceVolume->HoldsDragOf(copy.body));

  // Without gravity the crate stays up where it is put, so it cannot land and be recorded again
  // before the check.
  crate->SetUseGravity(false);
  crate->SetPosition({-2, 3, 0});  // lifted off: the contact ends
  Steps(3);
  EXPECT_FLOAT_EQ(crate->Drag(), 0.5f);
  EXPECT_FALSE(ice->HoldsDragOf(crate));
}

TEST_F(SlipperySurfaceTest, TheSlideFollowsTheBodysOwnGravityAlongTheSurface) {
  // The pull's part along the slope has length sin 45° = 0.707, and each axis gets 0.707 of that,
  // which is 0.5. The world's 9.8 gives 4.9 in the same way, and an extra slide of 2 adds 1.4142
  // per axis. On the level floor the extra goes along the ice's forward axis, +z.
  const float h = 0.5f;                                          // half of the unit pull along a 45° slope, per axis
  const Vector3 slope = Engine::Vector::Normalized({-1, 1, 0});  // the normal of a slope rising towards +x
  struct Case {
    const char* name;
    bool characterGravity;
    GravityType gravity;
    Vector3 normal;
    float extraSlide;
    Vector3 acceleration;  // along the surface
  };
  // clang-format off
  const Case cases[] = {
      {"no gravity component: the world's", false, GravityType::Down,  slope, 0, {-4.9f, -4.9f, 0}},
      {"down: unit pull, down the slope",  true,  GravityType::Down,  slope, 0, {-h, -h, 0}},
      {"left: down the slope too",         true,  GravityType::Left,  slope, 0, {-h, -h, 0}},
      {"right: up the slope",              true,  GravityType::Right, slope, 0, {h, h, 0}},
      {"up: up the slope",                 true,  GravityType::Up,    slope, 0, {h, h, 0}},
      {"extra slide along the slide",      true,  GravityType::Down,  slope, 2, {-h - 1.4142f, -h - 1.4142f, 0}},
      {"extra slide on a level floor",     true,  GravityType::Down,  {0, 1, 0}, 2, {0, 0, 2}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlipperySurface* ice = Ice({0, -20, 0});  // far away: the snap finds nothing
    // The push into the surface would show up in the measured velocity, so it is switched off.
    ice->stickAcceleration = 0;
    ice->extraSlideAcceleration = c.extraSlide;
    Engine::Rigidbody* crate = Crate("Crate", {0, 5, 0}, false);
    if (c.characterGravity) {
      auto* gravity = crate->GetGameObject()->AddComponent<Game::Scripts::Character::CharacterGravity>();
      gravity->ForceSetGravityType(c.gravity);
    }
    ice->ApplyGroundGlueAndSlide(crate, c.normal);
    Steps(1);
    // The crate starts at rest, so its velocity after one step divided by the step's length is the
    // acceleration it was given.
    ExpectVector(crate->Velocity() / kStep, c.acceleration, 1e-2f);
    Engine::Object::DestroyImmediate(ice->GetGameObject());
    Engine::Object::DestroyImmediate(crate->GetGameObject());
  }
}

TEST_F(SlipperySurfaceTest, BouncesOffTheSurfaceAreDampedAndTheSlideIsCapped) {
  // In the mixed row both rules act at once: 3 up keeps 15 %, which is 0.45, and 20 along the ice
  // is cut to 12. The last row has speed 10 along the ice, from 6 and 8, and stays under the cap
  // of 12.
  struct Case {
    const char* name;
    Vector3 before, after;
  };
  // clang-format off
  const Case cases[] = {
      {"leaving the surface loses 85 %", {0, 5, 0},   {0, 0.75f, 0}},
      {"pressing into it is kept",       {0, -5, 0},  {0, -5, 0}},
      {"too fast along it",              {20, 0, 0},  {12, 0, 0}},
      {"too fast and leaving",           {0, 3, -20}, {0, 0.45f, -12}},
      {"within the cap",                 {6, 0, 8},   {6, 0, 8}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlipperySurface* ice = Ice({0, -20, 0});
    Engine::Rigidbody* crate = Crate("Crate", {0, 5, 0}, false);
    crate->SetVelocity(c.before);
    ice->ApplyGroundGlueAndSlide(crate, {0, 1, 0});
    // Read before any physics step, so the forces added by the call have not changed the velocity
    // yet and only the damping and the cap show.
    ExpectVector(crate->Velocity(), c.after);
    Engine::Object::DestroyImmediate(ice->GetGameObject());
    Engine::Object::DestroyImmediate(crate->GetGameObject());
  }
}

TEST_F(SlipperySurfaceTest, ABodyWhoseOriginFloatsJustAboveTheIceIsPulledOntoIt) {
  // The ray starts 0.02 m above the origin and is 0.1 m long. From 0.075 m the ice is 0.095 m away
  // and is hit; from 0.09 m it is 0.11 m away and is missed.
  struct Case {
    const char* name;
    float height;  // of the body's origin above the ice
    float pulled;  // in the step
  };
  // clang-format off
  const Case cases[] = {
      {"just above",                      0.05f,  0.05f},
      {"near the ray's reach",            0.075f, 0.075f},
      {"beyond the ray's reach (0.08)",   0.09f,  0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlipperySurface* ice = Ice();
    ice->stickAcceleration = 0;
    GameObject* pebble = GameObject::Create("Pebble");  // its collider sits above its origin
    pebble->GetTransform()->SetPosition({0, c.height, 0});
    auto* sphere = pebble->AddComponent<Engine::SphereCollider>();
    sphere->SetRadius(0.01f);
    // Half a metre above the origin, the sphere never touches the ice, so no collision callback
    // moves or records the body besides the direct call.
    sphere->SetCenter({0, 0.5f, 0});
    auto* body = pebble->AddComponent<Engine::Rigidbody>();
    body->SetUseGravity(false);
    Steps(1);
    ice->ApplyGroundGlueAndSlide(body, {0, 1, 0});
    // The snap asks for its move through MovePosition, which a physics step carries out, so the
    // position is read only after one.
    Steps(1);
    EXPECT_NEAR(c.height - body->Position().y, c.pulled, 1e-3f);
    Engine::Object::DestroyImmediate(ice->GetGameObject());
    Engine::Object::DestroyImmediate(pebble);
  }
}

TEST_F(SlipperySurfaceTest, OnIceAloneABodyWithAUnitGravitySlidesDownASlopeAndRestsOnALevelFloor) {
  struct Case {
    const char* name;
    Vector3 euler;
    // On the slope that is 0.5 * 0.5 * 1² = 0.25 m along the ice, times cos 30° = 0.217 m along x.
    // The slab rises towards +x, so the crate goes towards -x.
    float x;  // where it is after a second: half the pull's sin 30° times t², laid on the floor
  };
  // clang-format off
  const Case cases[] = {
      {"a 30° slope", {0, 0, 30}, -0.5f * 0.5f * 0.866f},
      {"level",       {0, 0, 0},  0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlipperySurface* ice = Ice({0, -0.25f, 0}, c.euler);
    Engine::Rigidbody* crate = Crate("Crate", {0, 0.195f, 0}, false);  // only the ice pulls it
    // Gives the crate the unit pull in place of the world's gravity when the ice works out its
    // slide.
    crate->GetGameObject()->AddComponent<Game::Scripts::Character::CharacterGravity>();
    Engine::PhysicMaterial slick;
    slick.dynamicFriction = slick.staticFriction = 0;
    // Taking the minimum makes the contact frictionless whatever the ice's own material says;
    // friction would slow the slide or stop it.
    slick.frictionCombine = Engine::PhysicMaterialCombine::Minimum;
    crate->GetComponent<Engine::BoxCollider>()->SetMaterial(slick);
    // The crate gets two steps to meet the ice before the measured second begins.
    Steps(2);
    const float startX = crate->Position().x;
    Steps(50);
    EXPECT_NEAR(crate->Position().x - startX, c.x, 0.05f);
    // Leaving the ice would have erased the record, so this shows the crate was still on it at the
    // end.
    EXPECT_TRUE(ice->HoldsDragOf(crate));
    Engine::Object::DestroyImmediate(ice->GetGameObject());
    Engine::Object::DestroyImmediate(crate->GetGameObject());
  }
}

}  // namespace
}  // namespace SurfaceTesting
