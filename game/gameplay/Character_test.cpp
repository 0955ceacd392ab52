/*
 * Checks the playable character at two scales: a bare rig covers initialisation, damage and
 * respawn through direct calls, while a full fixture plays scripted input over simulated frames
 * and compares animator, audio, dust and trail with the movement. Both put the modules on one
 * object, wire them with the Set calls, and then need Construct before Initialize. The test world
 * is created ahead of the objects in it.
 */
#include "game/gameplay/Character.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "game/shell/IStaticDataService.h"

namespace Game::Scripts::Level {
namespace {

using Engine::GameObject;

// Static data with just the character stats filled in. Data() gives null and LoadAll finishes
// without loading, so the configs are complete as soon as the object is built.
class StatsOnly final : public Infrastructure::IStaticDataService {
 public:
  StatsOnly() {
    _configs->CharacterStatsConfig = std::make_shared<Infrastructure::CharacterStatsConfig>();
    // The first test looks for exactly this 3.0 on the movement component, which shows that the
    // stats were passed on. The other stats keep their struct defaults.
    _configs->CharacterStatsConfig->MovementStat.JumpForce = 3.0f;
  }
  std::shared_ptr<Infrastructure::ConfigsProvider> Configs() const override { return _configs; }
  std::shared_ptr<Infrastructure::DataProvider> Data() const override { return nullptr; }
  Engine::Task<> LoadAll() override { co_return; }

 private:
  std::shared_ptr<Infrastructure::ConfigsProvider> _configs = std::make_shared<Infrastructure::ConfigsProvider>();
};

// A character object with its modules, as the template makes it; the sounder has no clips,
// so a copy that reached it would still be silent: the health tells.
struct CharacterRig {
  // Adds and wires the modules but leaves Construct and Initialize to the test, so that a rig can
  // also stand for a copy that never gets them. The object comes from a default member initialiser
  // and therefore exists before this body runs.
  CharacterRig() {
    auto* body = object->AddComponent<Engine::Rigidbody>();
    body->SetUseGravity(false);
    auto* gravity = object->AddComponent<Scripts::Character::CharacterGravity>();
    auto* checker = object->AddComponent<Scripts::Character::GroundChecker>();
    auto* movement = object->AddComponent<Scripts::Character::CharacterMovement>();
    health = object->AddComponent<Scripts::Character::CharacterStateMachine>();
    auto* animator = object->AddComponent<Scripts::Character::CharacterAnimator>();
    auto* sounder = object->AddComponent<Scripts::Character::CharacterSounder>();
    character = object->AddComponent<Character>();
    character->SetModules(checker, movement, gravity, body);
    character->SetStateModules(health, animator, sounder);
  }
  GameObject* object = GameObject::Create("Character");
  Character* character = nullptr;
  Scripts::Character::CharacterStateMachine* health = nullptr;
};

// The two rigs differ in the Construct and Initialize calls alone, so 100 staying 100 on the first
// and 100 - 20 = 80 on the second tie the damage to those calls.
TEST(Character, OnlyTheInitialisedLocalCharacterTakesDamage) {
  Engine::Testing::TestWorld world;
  CharacterRig copy;  // another player's copy: never injected or initialised
  copy.character->TakeDamage(20);
  EXPECT_EQ(copy.health->CurrentHp(), 100);

  CharacterRig local;
  // No input service is passed: this test runs no frames and presses nothing.
  local.character->Construct(std::make_shared<StatsOnly>(), nullptr);
  local.character->Initialize();
  ASSERT_TRUE(local.character->IsInitialized());
  EXPECT_FLOAT_EQ(local.character->CharacterMovement()->JumpForce, 3.0f) << "the stats reach the movement";
  local.character->TakeDamage(20);
  EXPECT_EQ(local.health->CurrentHp(), 80);
}

// The velocity has a part on all three axes, so clearing just the fall would not pass. Both values
// are read from the rigidbody with no frame in between, so Respawn has to set them itself.
TEST(Character, ARespawnStartsAtRestWhateverSpeedTheDeathCameWith) {
  Engine::Testing::TestWorld world;
  CharacterRig local;
  local.character->Construct(std::make_shared<StatsOnly>(), nullptr);
  local.character->Initialize();
  Engine::Rigidbody* body = local.character->Body();
  body->SetVelocity({4, -12, -3});  // walked off a ledge into a pit
  local.character->Respawn({1, 2, 3}, Engine::Quaternion(1, 0, 0, 0));
  EXPECT_EQ(body->Velocity(), Engine::Vector3(0, 0, 0)) << "it would drift on from the checkpoint";
  EXPECT_EQ(body->Position(), Engine::Vector3(1, 2, 3));
}

// The input service as a script plays it: the stick, the sprint button and button presses.
class ScriptedInput final : public Infrastructure::IInputService {
 public:
  // Handlers go into the event that Press fires, so a scripted press takes the same route as a
  // subscription made through the interface.
  void AddOnButtonPressed(ButtonHandler handler) override { _pressed.Add(std::move(handler)); }
  void RemoveOnButtonPressed(const ButtonHandler& handler) override { _pressed.Remove(handler); }
  Engine::Vector2 GetAxis(const std::string& id) override { return id == "move" ? stick : Engine::Vector2{0, 0}; }
  bool GetButton(const std::string& id) override { return id == "sprint" && sprint; }
  // Single presses arrive through the event, so polling for them finds nothing.
  bool GetButtonDown(const std::string&) override { return false; }
  // Fires the handlers only. It does not change what GetButton returns, so sprint has to be set
  // through its field.
  void Press(const std::string& id) { _pressed.Invoke(id); }

  // Tests write these two fields directly. A value holds until it is changed, so a stick set once
  // stays deflected over all the frames that follow.
  Engine::Vector2 stick{0, 0};
  bool sprint = false;

 private:
  Engine::Event<const std::string&> _pressed;
};

// The whole character, put together as its template does, standing on a floor under a camera,
// played by scripted input: its animation and its sounds follow what the movement does.
class CharacterPlayTest : public ::testing::Test {
 protected:
  // Builds the scene from the ground up: camera and floor, the hero's physics, the modules,
  // animation, sound and effects, and last the Character that is given them. Each test starts with
  // an initialised character and no frame run yet.
  CharacterPlayTest() {
    // Layer names are static state shared between tests, which is why the destructor resets them.
    Engine::LayerMask::SetLayerName(kCharacterLayer, "Character");
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Engine::Camera>();
    GameObject* floor = GameObject::Create("Floor");
    // The box is 1 high and centred at -0.5, so it spans -1 to 0 and the walking surface lies at y
    // = 0.
    floor->GetTransform()->SetPosition({0, -0.5f, 0});
    floor->GetTransform()->SetLocalScale({40, 1, 40});
    floor->AddComponent<Engine::BoxCollider>();

    GameObject* hero = GameObject::Create("Hero");
    hero->SetLayer(kCharacterLayer);
    // With a capsule 1 high, a centre at 0.5 puts its lower end at 0, so the hero starts on the
    // floor instead of dropping onto it.
    hero->GetTransform()->SetPosition({0, 0.5f, 0});
    auto* capsule = hero->AddComponent<Engine::CapsuleCollider>();
    capsule->SetRadius(0.3f);
    capsule->SetHeight(1.0f);
    auto* feet = hero->AddComponent<Engine::SphereCollider>();
    feet->SetRadius(0.3f);
    // In world space the sphere's centre is at 0.5 - 0.3 = 0.2, and its radius of 0.3 takes it
    // down to -0.1.
    feet->SetCenter({0, -0.3f, 0});  // the rays start 0.2 above the floor, the sphere reaches into it
    // A trigger overlaps without pushing, so the part of the sphere below the floor does not lift
    // the hero.
    feet->SetIsTrigger(true);
    auto* body = hero->AddComponent<Engine::Rigidbody>();
    body->SetUseGravity(false);
    // Without frozen rotation, contacts could tip the capsule over.
    body->SetConstraints(Engine::kFreezeRotation);
    auto* gravity = hero->AddComponent<Scripts::Character::CharacterGravity>();
    gravity->SetTargetRigidbody(body);
    auto* checker = hero->AddComponent<Scripts::Character::GroundChecker>();
    checker->SetCharacterGravity(gravity);
    checker->SetSphereCollider(feet);
    auto* movement = hero->AddComponent<Scripts::Character::CharacterMovement>();
    auto* health = hero->AddComponent<Scripts::Character::CharacterStateMachine>();

    Engine::AnimatorControllerPtr controller;
    // A fatal ASSERT returns from the function, which a constructor does not permit, so a failed
    // load is reported with EXPECT and the setup goes on. The Idle, Run and Jump states that the
    // tests ask for come from this file.
    EXPECT_TRUE(Engine::AnimatorController::LoadFromFile(std::string(TC_SOURCE_DIR) +
                                                             "/data/resources/Animations/Character.json",
                                                         controller));
    animator = hero->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    characterAnimator = hero->AddComponent<Scripts::Character::CharacterAnimator>();
    characterAnimator->SetAnimator(animator);

    source = hero->AddComponent<Engine::AudioSource>();
    auto* sounder = hero->AddComponent<Scripts::Character::CharacterSounder>();
    // Each clip is named after its role, so Playing() tells by name which sound was chosen. The
    // inner lists hold one clip each, which leaves a single name to expect for a ground jump and
    // for a landing.
    sounder->SetClips(
        {Clip("run_loop"), {Clip("jump")}, Clip("second_jump"), {Clip("landing")}, Clip("huge_landing"), Clip("death")},
        source);

    // Long-lived dust, so every puff stays counted: each adds one burst.
    GameObject* dust = GameObject::Create("JumpParticles");
    dust->GetTransform()->SetParent(hero->GetTransform(), false);
    jumpParticles = dust->AddComponent<Engine::ParticleSystem>();
    jumpParticles->SetPlayOnAwake(false);
    jumpParticles->SetLoop(false);
    jumpParticles->SetDuration(0.05f);
    jumpParticles->SetStartLifetime(30.0f);
    // With no steady rate, the burst at time 0 is the one source of particles, so each puff adds
    // exactly kPuff, that is 5.
    jumpParticles->SetRateOverTime(0);
    // Room for 200 / 5 = 40 puffs, far more than the tests make, so the cap cannot hide one.
    jumpParticles->SetMaxParticles(200);
    jumpParticles->SetBursts({{0, kPuff}});
    GameObject* ribbon = GameObject::Create("SprintTrail");
    ribbon->GetTransform()->SetParent(hero->GetTransform(), false);
    sprintTrail = ribbon->AddComponent<Engine::TrailRenderer>();
    // Starts off, so a ribbon seen later must have been switched on by the effects.
    sprintTrail->SetEmitting(false);
    auto* effects = hero->AddComponent<Scripts::Character::CharacterInputEffects>();
    effects->SetEffects(jumpParticles, sprintTrail);

    character = hero->AddComponent<Character>();
    character->SetModules(checker, movement, gravity, body);
    character->SetStateModules(health, characterAnimator, sounder);
    character->SetInputEffects(effects);
    // The character and the test share this input object: what a test sets on it is what the
    // character reads.
    character->Construct(std::make_shared<StatsOnly>(), input);
    character->Initialize();
  }
  ~CharacterPlayTest() override { Engine::LayerMask::ResetNames(); }

  static Engine::AudioClipPtr Clip(const std::string& name) {
    return Engine::AudioClip::Create(name, 5000, 1, 1000);  // 5 s: still playing when checked
  }
  void Frames(int count) { world.runtime().RunFrames(count); }
  // Tests the condition before each frame and once more after the last, so the default of 120
  // frames allows 121 checks and a condition that already holds costs no frame. A timeout returns
  // false without failing the test, so callers wrap the call in ASSERT_TRUE.
  bool RunUntil(const std::function<bool()>& condition, int maxFrames = 120) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      Frames(1);
    }
    return condition();
  }
  // The clip the character's own source plays, or "" when it is silent.
  std::string Playing() const { return source->IsPlaying() && source->Clip() ? source->Clip()->Name() : std::string(); }
  // Asks layer 0 of the engine's animator, whereas CurrentAnimationState() gives the script's own
  // view. Checking both catches a state change that never got through to the animator.
  bool AnimatorIn(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
  bool Grounded() const { return character->GroundChecker()->IsGrounded(); }

  static constexpr int kCharacterLayer = 6;
  static constexpr int kPuff = 5;
  // Members are initialised before the constructor body, so the world is up before the first
  // GameObject::Create.
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  std::shared_ptr<ScriptedInput> input = std::make_shared<ScriptedInput>();
  Character* character = nullptr;
  Engine::Animator* animator = nullptr;
  Scripts::Character::CharacterAnimator* characterAnimator = nullptr;
  Engine::AudioSource* source = nullptr;
  Engine::ParticleSystem* jumpParticles = nullptr;
  Engine::TrailRenderer* sprintTrail = nullptr;
};

// One continuous run: stand, walk, jump, jump again in the air, land, take a hit. Each stage
// starts from what the one before left behind, so the steps cannot be reordered freely.
TEST_F(CharacterPlayTest, WalkingJumpingAndLandingDriveTheAnimatorAndTheSounds) {
  using State = Scripts::Character::CharacterAnimator::AnimationState;
  ASSERT_TRUE(RunUntil([&] { return Grounded(); }));
  Frames(20);
  EXPECT_EQ(characterAnimator->CurrentAnimationState(), State::Idle);
  EXPECT_TRUE(AnimatorIn("Idle"));
  EXPECT_EQ(Playing(), "") << "standing makes no sound";

  input->stick = {0, 0.5f};  // half a deflection is moving
  // Several frames, so that both the script's state and the animator's transition have time to
  // arrive.
  Frames(12);
  EXPECT_EQ(characterAnimator->CurrentAnimationState(), State::Run);
  EXPECT_TRUE(AnimatorIn("Run")) << "the Run trigger reached the animator";
  EXPECT_EQ(Playing(), "run_loop");
  // Checked on its own, because the 5 s clip would still be playing at this point with or without
  // looping.
  EXPECT_TRUE(source->Loop());

  input->Press("jump");
  // The press shows in the ground check only after some frames, so the test waits for the hero to
  // be airborne before it listens.
  ASSERT_TRUE(RunUntil([&] { return !Grounded(); }));
  EXPECT_EQ(Playing(), "jump") << "the jump from the ground, heard in the air";
  Frames(12);
  EXPECT_EQ(characterAnimator->CurrentAnimationState(), State::Jump);
  EXPECT_TRUE(AnimatorIn("Jump"));

  input->Press("jump");  // the one air jump
  Frames(2);
  EXPECT_EQ(Playing(), "second_jump");

  // Letting go in the air makes the landing lead to Idle. With the stick still held, the run loop
  // could take the place of the landing clip.
  input->stick = {0, 0};
  // Twice the default limit, since the air jump lengthens the flight.
  ASSERT_TRUE(RunUntil([&] { return Grounded(); }, 240));
  Frames(1);
  EXPECT_EQ(Playing(), "landing");
  Frames(12);
  EXPECT_EQ(characterAnimator->CurrentAnimationState(), State::Idle);
  EXPECT_TRUE(AnimatorIn("Idle"));
  EXPECT_EQ(Playing(), "landing") << "standing still starts no run loop over the landing";

  // No frame runs before the check, so the sound has to start within this call. The clip named
  // death is expected for a hit of just 20 as well.
  character->TakeDamage(20);
  EXPECT_EQ(Playing(), "death") << "a hit is heard";
}

// The stick stays fully deflected to the end, so a character that still listened to it would keep
// moving.
TEST_F(CharacterPlayTest, WithoutControlTheRunLoopPausesAndTheStickIsIgnored) {
  ASSERT_TRUE(RunUntil([&] { return Grounded(); }));
  input->stick = {0, 1};
  Frames(12);
  ASSERT_EQ(Playing(), "run_loop");
  character->EnableControl(false);
  Frames(2);
  EXPECT_TRUE(source->IsPaused()) << "a character without control is silent";
  // Taken two frames after control was lost, so the 30 frames that follow measure only movement
  // after the stop. The 0.05 tolerance leaves room for small physics settling.
  const Engine::Vector3 at = character->GetTransform()->Position();
  Frames(30);
  EXPECT_NEAR(Engine::Vector::Distance(character->GetTransform()->Position(), at), 0.0f, 0.05f);
}

TEST_F(CharacterPlayTest, AJumpAnAirJumpAndALandingEachPuffDustAndSprintShowsTheRibbon) {
  ASSERT_TRUE(RunUntil([&] { return Grounded(); }));
  Frames(20);
  // Serves as the baseline, whether or not the first touch-down has puffed. If it is 5, the jump
  // brings the count to 10, the air jump to 15 and the landing to 20.
  const int settled = jumpParticles->ParticleCount();  // the first touch-down is a landing too
  EXPECT_LE(settled, kPuff);

  input->Press("jump");
  ASSERT_TRUE(RunUntil([&] { return !Grounded(); }));
  Frames(6);
  EXPECT_EQ(jumpParticles->ParticleCount(), settled + kPuff) << "the jump";
  input->Press("jump");  // the one air jump
  Frames(6);
  EXPECT_EQ(jumpParticles->ParticleCount(), settled + 2 * kPuff) << "the air jump";
  ASSERT_TRUE(RunUntil([&] { return Grounded(); }, 240));
  Frames(6);
  EXPECT_EQ(jumpParticles->ParticleCount(), settled + 3 * kPuff) << "the landing";
  // A landing must count once per touch-down and not once per frame on the ground, which these
  // extra frames would reveal.
  Frames(30);
  EXPECT_EQ(jumpParticles->ParticleCount(), settled + 3 * kPuff) << "standing puffs nothing";

  // clang-format off
  const struct { bool sprint; Engine::Vector2 stick; bool ribbon; const char* why; } steps[] = {
      {true,  {0, 0},    true,  "sprint held standing still"},
      {true,  {0, 1},    true,  "sprinting"},
      {false, {0, 1},    false, "walking"},
      {false, {0, 0},    false, "standing"},
  };
  // clang-format on
  for (const auto& step : steps) {
    // The rows run one after another on the same character, so they cover the ribbon coming on,
    // staying on, going off and staying off. The first and third rows show that it follows the
    // button and not the stick.
    input->sprint = step.sprint;
    input->stick = step.stick;
    Frames(3);
    EXPECT_EQ(sprintTrail->Emitting(), step.ribbon) << step.why;
  }
}

// Tries the effects with one missing, then with both missing.
TEST(CharacterInputEffects, AnEffectMissingFromTheTemplateLeavesTheOtherWorking) {
  Engine::Testing::TestWorld world;
  GameObject* hero = GameObject::Create("Hero");
  auto* trail = hero->AddComponent<Engine::TrailRenderer>();
  trail->SetEmitting(false);
  auto* effects = hero->AddComponent<Scripts::Character::CharacterInputEffects>();
  effects->SetEffects(nullptr, trail);
  // There is no particle system to play, so this has to pass quietly and leave the trail usable
  // for the next call.
  effects->ExecuteJumpEffect();
  effects->SetActiveSprintEffect(true);
  EXPECT_TRUE(trail->Emitting());
  effects->SetEffects(nullptr, nullptr);
  // The trail is still on from before but has been unlinked, so switching the effect off must not
  // reach it.
  effects->SetActiveSprintEffect(false);
  effects->ExecuteJumpEffect();
  EXPECT_TRUE(trail->Emitting()) << "no longer its trail";
}

}  // namespace
}  // namespace Game::Scripts::Level
