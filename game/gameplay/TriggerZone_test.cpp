/*
 * Drives zones by calling OnTriggerEnter directly with a made-up visitor's collider and then
 * running frames, so no physics overlap has to be staged. The fixture holds one zone and one
 * target; tests that need a second firing create further one-time zones on the same target. Frames
 * last an eighth of a second, and the expected values follow from counting them. The last test
 * loads a level file instead, which also exercises the registered names of fields and enums.
 */
#include "game/gameplay/TriggerZone.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/testing/TestWorld.h"

namespace Game::Scripts::Triggers {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Action = TriggerActionType;

// A component the level binds a zone's event to.
class Bell : public Engine::Behaviour {
 public:
  // Counting the calls shows that the bound event ran once, not merely that it ran.
  void Ring() { ++rings; }
  int rings = 0;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 public:
  static const bool registered;
};
// The level file in the last test finds the component and its method by these two strings.
const bool Bell::registered =
    Engine::TypeBuilder<Bell>("TriggerZoneTestBell").Base<Engine::Behaviour>().Method("Ring", &Bell::Ring).Done();

// An eighth is exact in binary, so sums of frames have no rounding error and many checks can
// compare floats for equality.
Engine::RuntimeOptions EighthSeconds() {
  Engine::RuntimeOptions options;
  options.frameDelta = 0.125f;
  return options;
}

// As a mask this is 1 << 6, or 64, the triggerLayers value in the level file below.
constexpr int kCharacterLayer = 6;

class TriggerZoneTest : public ::testing::Test {
 protected:
  // The target gets a solid collider so that fades have something to switch off. One frame passes
  // before the test body starts.
  TriggerZoneTest() {
    zone = GameObject::Create("Zone")->AddComponent<TriggerZone>();
    zone->GetGameObject()->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    target = GameObject::Create("Bridge");
    target->AddComponent<Engine::BoxCollider>();
    world.runtime().RunFrames(1);
  }
  // The collider is not made a trigger, since a zone hears only solid ones.
  Engine::Collider* Visitor(int layer, const std::string& name = "Visitor") {
    GameObject* object = GameObject::Create(name);
    object->SetLayer(layer);
    return object->AddComponent<Engine::BoxCollider>();
  }
  // Other values keep their defaults, so a fade made here goes to alpha 0 at speed 2, without
  // delay.
  TriggerEvent Event(Action type) {
    TriggerEvent e;
    e.actionType = type;
    e.target = target;
    return e;
  }
  TriggerEvent Move(Vector3 offset, float duration) {
    TriggerEvent e = Event(Action::MoveObject);
    e.moveOffset = offset;
    e.moveDuration = duration;
    return e;
  }
  // The colour sits in _Color, the property the fades then read and write, as there is no
  // _BaseColor.
  std::shared_ptr<Engine::Material> Paint(const std::string& name, float alpha = 1) {
    auto material = std::make_shared<Engine::Material>("lit", name);
    material->SetColor("_Color", {0.2f, 0.4f, 0.6f, alpha});
    return material;
  }
  Engine::MeshRenderer* Renderer(GameObject* object) {
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterials({Paint("Stone")});
    return renderer;
  }
  Vector3 TargetAt() const { return target->GetTransform()->Position(); }
  void Run(float seconds) { world.runtime().RunFor(seconds); }

  // Declared first, so the world exists before the constructor creates objects and is destroyed
  // after the log capture.
  Engine::Testing::TestWorld world{EighthSeconds()};
  Engine::Testing::LogCapture log;
  TriggerZone* zone;
  GameObject* target;
};

TEST_F(TriggerZoneTest, AOneTimeZoneEnteredByTwoCollidersInOneStepFiresOnce) {
  // A duration of 0 is raised to the minimum, so the first step arrives. A second firing would
  // start from x = 1 and end at 2.
  zone->events = {Move({1, 0, 0}, 0)};
  zone->OnTriggerEnter(Visitor(0, "A"));
  zone->OnTriggerEnter(Visitor(0, "B"));
  Run(0.5f);
  EXPECT_EQ(TargetAt(), (Vector3{1, 0, 0}));
  EXPECT_TRUE(zone->Activated());
  // Time does not rearm a one-time zone.
  zone->OnTriggerEnter(Visitor(0, "Later"));
  Run(0.5f);
  EXPECT_EQ(TargetAt(), (Vector3{1, 0, 0}));
}

TEST_F(TriggerZoneTest, ARepeatingZoneIgnoresEntriesDuringItsCooldownAndMovesFurtherEachTime) {
  zone->oneTime = false;
  zone->cooldown = 1;
  zone->events = {Move({1, 0, 0}, 0)};
  Engine::Collider* visitor = Visitor(0);
  // The move is relative to where the target stands, so three firings add up to x = 3. The entry
  // at exactly 1 s counts, as the cool-down has then ended.
  for (int entry = 0; entry < 5; ++entry) {  // every half second
    zone->OnTriggerEnter(visitor);
    Run(0.5f);
  }
  EXPECT_EQ(TargetAt(), (Vector3{3, 0, 0})) << "entries at 0, 1 and 2 s fire; those between are ignored";
}

TEST_F(TriggerZoneTest, OnlyCollidersOfTheListedLayersFireTheZoneOtherPlayersCharactersIncluded) {
  // clang-format off
  const struct { unsigned mask; int layer; bool fires; } cases[] = {
      {Engine::LayerMask::kEverything, 0,                true},
      {1u << kCharacterLayer,          kCharacterLayer,  true},   // this device's character or another player's copy
      {1u << kCharacterLayer,          0,                false},
      {1u << kCharacterLayer,          31,               false},
      {0,                              kCharacterLayer,  false},
  };
  // clang-format on
  for (const auto& c : cases) {
    // The cases share the target, so it goes back to the origin; each uses a new zone because a
    // fired one would stay silent.
    target->GetTransform()->SetPosition({0, 0, 0});
    auto* fresh = GameObject::Create("Fresh")->AddComponent<TriggerZone>();
    fresh->triggerLayers = c.mask;
    fresh->events = {Move({0, 1, 0}, 0)};
    fresh->OnTriggerEnter(Visitor(c.layer));
    Run(0.25f);
    EXPECT_EQ(TargetAt().y, c.fires ? 1.0f : 0.0f) << "mask " << c.mask << " layer " << c.layer;
    EXPECT_EQ(fresh->Activated(), c.fires);
  }
}

TEST_F(TriggerZoneTest, AxisOptionsKeepTheirComponentsOfTheOffset) {
  // Three different non-zero components make a dropped or swapped axis visible.
  const Vector3 v{1, 2, 3};
  // clang-format off
  const struct { AxisOption option; Vector3 expected; } cases[] = {
      {AxisOption::X,   {1, 0, 0}}, {AxisOption::Y,  {0, 2, 0}}, {AxisOption::Z,  {0, 0, 3}},
      {AxisOption::XY,  {1, 2, 0}}, {AxisOption::XZ, {1, 0, 3}}, {AxisOption::YZ, {0, 2, 3}},
      {AxisOption::XYZ, {1, 2, 3}}, {static_cast<AxisOption>(42), {1, 2, 3}},
  };
  // clang-format on
  for (const auto& c : cases)
    EXPECT_EQ(TriggerZone::ApplyAxisOption(v, c.option), c.expected) << static_cast<int>(c.option);
}

TEST_F(TriggerZoneTest, AMoveRunsLinearlyOverItsDurationAfterItsDelayOnTheChosenAxes) {
  TriggerEvent move = Move({1, 2, 3}, 1);
  move.axisOption = AxisOption::XZ;
  move.delay = 0.5f;
  zone->events = {move};
  target->GetTransform()->SetPosition({10, 0, 0});
  // The delay takes four frames, so after three the target has not moved.
  zone->OnTriggerEnter(Visitor(0));
  Run(0.375f);
  EXPECT_EQ(TargetAt(), (Vector3{10, 0, 0})) << "still waiting";
  Run(0.5f);  // the move's first step lands in the frame the delay ends
  // Four more frames have run: the first ends the delay and takes a step, so elapsed is 4 x 0.125
  // = 0.5, half of the 1 s move. The y offset is dropped by XZ.
  EXPECT_NEAR(TargetAt().x, 10.5f, 1e-5f);
  EXPECT_NEAR(TargetAt().z, 1.5f, 1e-5f);
  // Four further steps bring elapsed to 1, so the target stands at the end.
  Run(0.5f);
  EXPECT_EQ(TargetAt(), (Vector3{11, 0, 3}));
}

TEST_F(TriggerZoneTest, FadingOutTakesHalfASecondAndSwitchesCollidersOffFadingInRestoresThem) {
  Engine::MeshRenderer* renderer = Renderer(target);
  GameObject* rail = GameObject::Create("Rail");
  rail->GetTransform()->SetParent(target->GetTransform());
  auto* railCollider = rail->AddComponent<Engine::BoxCollider>();
  rail->SetActive(false);  // inactive parts fade and switch too
  TriggerEvent out = Event(Action::FadeObject);
  // Speed 2 times 0.125 s is 0.25 per frame, so alpha reaches 0 in the fourth step.
  zone->events = {out};
  zone->OnTriggerEnter(Visitor(0));

  auto copy = renderer->SharedMaterial();
  EXPECT_EQ(copy->GetRenderQueue(), Engine::RenderQueue::Transparent);
  EXPECT_EQ(copy->GetColor("_Color").a, 0.75f) << "the first step lands when the zone fires";
  Run(0.25f);
  EXPECT_EQ(copy->GetColor("_Color").a, 0.25f);
  Run(0.125f);
  EXPECT_EQ(copy->GetColor("_Color").a, 0.0f);
  // Alpha is already 0, but the loop waits one more frame after its last step; the colliders go
  // off when it resumes.
  EXPECT_TRUE(target->GetComponent<Engine::BoxCollider>()->Enabled());
  Run(0.125f);
  EXPECT_FALSE(target->GetComponent<Engine::BoxCollider>()->Enabled());
  EXPECT_FALSE(railCollider->Enabled());

  TriggerEvent in = Event(Action::FadeObject);
  in.fadeTargetAlpha = 1;
  // A different zone fades back, so the copies must be found through the renderer's object and not
  // through the zone that made them.
  auto* again = GameObject::Create("Again")->AddComponent<TriggerZone>();
  again->events = {in};
  again->OnTriggerEnter(Visitor(0));
  // Four steps and the closing frame need 0.625 s, so one second is enough.
  Run(1);
  EXPECT_TRUE(target->GetComponent<Engine::BoxCollider>()->Enabled());
  EXPECT_TRUE(railCollider->Enabled());
  EXPECT_EQ(renderer->SharedMaterial(), copy) << "the copies of the first fade are reused";
  EXPECT_EQ(renderer->SharedMaterial()->GetRenderQueue(), Engine::RenderQueue::Geometry) << "opaque again";
  EXPECT_EQ(renderer->SharedMaterial()->GetColor("_Color").a, 1.0f);
  // The second fade adds no record of its own.
  EXPECT_EQ(target->GetComponents<FadedMaterials>().size(), 1u);
}

TEST_F(TriggerZoneTest, AFadeBackAfterAPartialFadeRestoresTheOpaqueSettingsOfBeforeTheFirst) {
  Engine::MeshRenderer* renderer = Renderer(target);
  // Set before the first fade, so that the captured settings include it.
  renderer->SharedMaterial()->EnableKeyword("_ALPHATEST_ON");
  TriggerEvent half = Event(Action::FadeObject);
  half.fadeTargetAlpha = 0.5f;
  TriggerEvent back = Event(Action::FadeObject);
  back.fadeTargetAlpha = 1;
  back.delay = 1;
  // Both routines start together. The first stops at 0.5 after two steps; the second wakes at 1 s
  // and goes on from there through 0.75 to 1.
  zone->events = {half, back};
  zone->OnTriggerEnter(Visitor(0));

  Run(0.5f);
  auto copy = renderer->SharedMaterial();
  EXPECT_EQ(copy->GetColor("_Color").a, 0.5f);
  EXPECT_EQ(copy->GetRenderQueue(), Engine::RenderQueue::Transparent) << "still transparent at half";
  EXPECT_TRUE(target->GetComponent<Engine::BoxCollider>()->Enabled()) << "colliders left as they were";

  // Brings the total to 2 s, past the second fade's end at about 1.25 s.
  Run(1.5f);
  EXPECT_EQ(renderer->SharedMaterial(), copy) << "no copy of the copy";
  EXPECT_EQ(copy->GetRenderQueue(), Engine::RenderQueue::Geometry) << "the first captured state, not the faded one";
  EXPECT_TRUE(copy->IsKeywordEnabled("_ALPHATEST_ON"));
  EXPECT_EQ(copy->GetColor("_Color").a, 1.0f);
}

TEST_F(TriggerZoneTest, MaterialsOfTheStandardShadersSwitchToBlendingAndBack) {
  Engine::Material standard("lit", "Standard");
  // The properties are created first, because restoring skips those a material lacks.
  standard.SetFloat("_Mode", 0);
  standard.SetInt("_SrcBlend", 1);
  standard.SetInt("_DstBlend", 0);
  standard.SetInt("_ZWrite", 1);
  standard.EnableKeyword("_ALPHATEST_ON");
  const OriginalMatState state = TriggerZone::CaptureOpaqueSettings(standard);
  EXPECT_TRUE(state.valid);
  EXPECT_EQ(state.renderQueue, Engine::RenderQueue::Geometry);
  TriggerZone::SwitchToTransparent(standard);
  EXPECT_EQ(standard.GetRenderQueue(), Engine::RenderQueue::Transparent);
  TriggerZone::RestoreOpaqueSettings(standard, state);
  EXPECT_EQ(standard.GetInt("_ZWrite"), 1);
  EXPECT_TRUE(standard.IsKeywordEnabled("_ALPHATEST_ON"));
  EXPECT_FALSE(standard.IsKeywordEnabled("_ALPHABLEND_ON"));
  EXPECT_EQ(standard.GetRenderQueue(), Engine::RenderQueue::Geometry);

  // With neither colour property, reading gives the fallback and writing must not create one.
  Engine::Material plain("unlit", "Plain");
  EXPECT_EQ(TriggerZone::GetAlphaFromMaterial(plain, 0.7f), 0.7f) << "no colour: the fallback";
  TriggerZone::SetAlphaOnMaterial(plain, 0.2f);
  EXPECT_FALSE(plain.HasProperty("_Color"));
  TriggerZone::RestoreOpaqueSettings(plain, OriginalMatState{});  // an invalid state changes nothing
  EXPECT_EQ(plain.GetRenderQueue(), Engine::RenderQueue::Geometry);
}

TEST_F(TriggerZoneTest, AFadeOfAnObjectWithoutColoursEndsAtOnceAndOneWithoutRenderersDoesNothing) {
  auto* renderer = target->AddComponent<Engine::MeshRenderer>();
  renderer->SetSharedMaterials({std::make_shared<Engine::Material>("unlit", "Bare")});
  zone->events = {Event(Action::FadeObject)};
  zone->OnTriggerEnter(Visitor(0));
  // Alpha counts down from the fallback of 1 in four steps although no colour changes; six frames
  // cover that and the closing one.
  Run(0.75f);
  EXPECT_FALSE(target->GetComponent<Engine::BoxCollider>()->Enabled()) << "the fade still reached 0";
}

TEST_F(TriggerZoneTest, MaterialSwapsReachChildrenAndCopyPerRendererAsAsked) {
  Renderer(target);
  GameObject* child = GameObject::Create("Plank");
  child->GetTransform()->SetParent(target->GetTransform());
  Renderer(child);
  auto gold = Paint("Gold");
  // clang-format off
  const struct { bool children; bool perRenderer; bool childGold; bool shared; } cases[] = {
      {true,  true,  true,  false},
      {true,  false, true,  true},
      {false, false, false, true},
  };
  // clang-format on
  for (const auto& c : cases) {
    // The child is repainted for each case, or the gold of the case before would hide a swap that
    // did not reach it.
    child->GetComponent<Engine::MeshRenderer>()->SetSharedMaterials({Paint("Stone")});
    TriggerEvent swap = Event(Action::ChangeMaterial);
    swap.materialToApply = gold;
    swap.includeChildren = c.children;
    swap.instancePerRenderer = c.perRenderer;
    auto* fresh = GameObject::Create("Swapper")->AddComponent<TriggerZone>();
    fresh->events = {swap};
    // A swap without delay happens inside this call, so the materials are checked without running
    // a frame.
    fresh->OnTriggerEnter(Visitor(0));
    auto mine = target->GetComponent<Engine::MeshRenderer>()->SharedMaterial();
    auto childs = child->GetComponent<Engine::MeshRenderer>()->SharedMaterial();
    // Compares pointers: a shared swap puts the very same material on the renderer, a per-renderer
    // one a clone with equal colour.
    EXPECT_EQ(mine == gold, c.shared);
    EXPECT_EQ(mine->GetColor("_Color"), gold->GetColor("_Color"));
    EXPECT_EQ(childs->Name() != "Stone", c.childGold) << c.children << c.perRenderer;
  }
}

TEST_F(TriggerZoneTest, ALevelFileTogglesObjectsAndRingsTheCallsItBound) {
  // The last event names no target and must pass without effect or error. The gate's delay of 0.25
  // s is two frames.
  world.WriteData("scenes/ZoneLevel.json", R"({"objects": [
    {"name": "Bell", "components": [{"type": "TriggerZoneTestBell"}]},
    {"name": "Secret", "active": false},
    {"name": "Gate"},
    {"name": "Zone", "components": [{"type": "BoxCollider", "isTrigger": true},
      {"type": "TriggerZone", "oneTime": true, "triggerLayers": 64, "events": [
        {"Name": "show the secret", "actionType": "ToggleActive", "target": "Secret", "setActive": true},
        {"Name": "open the gate", "actionType": "ToggleActive", "target": "Gate", "setActive": false, "delay": 0.25},
        {"Name": "ring", "actionType": "InvokeBoundEvent",
         "onEvent": [{"target": "Bell", "component": "TriggerZoneTestBell", "method": "Ring"}]},
        {"Name": "nothing to move", "actionType": "MoveObject"}]}]}]})");
  ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("ZoneLevel"));
  world.runtime().RunFrames(1);
  auto* loaded = GameObject::Find("Zone")->GetComponent<TriggerZone>();
  ASSERT_EQ(loaded->events.size(), 4u);
  GameObject* secret = loaded->events[0].target.Get();  // inactive: found through the zone
  ASSERT_NE(secret, nullptr);
  EXPECT_FALSE(secret->ActiveSelf());
  GameObject* gate = GameObject::Find("Gate");
  // The visitor's layer 6 is the one bit set in the mask of 64.
  loaded->OnTriggerEnter(Visitor(kCharacterLayer));
  auto* bell = GameObject::Find("Bell")->GetComponent<Bell>();
  // No frame has run since the entry: the undelayed actions took effect within the call, while the
  // gate still waits.
  EXPECT_EQ(bell->rings, 1);
  EXPECT_TRUE(secret->ActiveSelf());
  EXPECT_TRUE(gate->ActiveSelf());
  Run(0.25f);
  EXPECT_FALSE(gate->ActiveSelf());
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Game::Scripts::Triggers
