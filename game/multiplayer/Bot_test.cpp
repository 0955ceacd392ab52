/*
 * Plays short hand-made runs on a single bot and checks the pose, state, sound, label and end it
 * shows. The fixture builds the bot in code, inactive as in a pool, and collects each completed
 * run through the bot's OnCompleteReplay event. PlayRecord wakes the bot and starts the replay
 * clock; tests then run frames and read the clock and the sample index back, because the speed is
 * drawn at random and the position at a given frame can't be known beforehand. The last test
 * checks the real bot template and the nickname list.
 */
#include "game/multiplayer/Bot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/GameParticleVisuals.h"

namespace Game::Scripts::BotSystem {
namespace {

using AnimationState = Character::CharacterAnimator::AnimationState;
using Engine::Vector3;

// Used as slack when durations are measured, since a run can end only on a whole frame.
constexpr float kFrame = 1.0f / 60.0f;  // s: the virtual clock's frame

// The yaw is in degrees about the vertical axis. State and yaw have defaults, so a test that names
// neither gets a bot that runs without turning.
BotRecordData Sample(float time, Vector3 position, AnimationState state = AnimationState::Run, float yaw = 0) {
  BotRecordData sample;
  sample.time = time;
  sample.animationState = state;
  sample.transformData.position = position;
  sample.transformData.rotation = Engine::Rotation::Euler(0, yaw, 0);
  return sample;
}

// Each call makes a new replay object, so two replays with equal samples still differ when their
// pointers are compared.
Bot::ReplayPtr Replay(std::vector<BotRecordData> samples, int checkpoint = 0) {
  auto replay = std::make_shared<BotReplay>();
  replay->checkPointIndex = checkpoint;
  replay->recordDatas = std::move(samples);
  return replay;
}

// Catches the not-a-number and infinite values that a division by an interval of zero length would
// leave in a pose.
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A bot as its template makes it (animator, sounder with 5 s clips on its own source, a name
// label), waiting inactive as the pool keeps it, and the level's particle player with a smoke
// effect.
class BotTest : public ::testing::Test {
 protected:
  BotTest() {
    world.WriteData("resources/Particles/Smoke.json", R"({"objects": [{"name": "Smoke", "components": [
        {"type": "ParticleSystem", "duration": 0.5, "loop": false, "playOnAwake": false, "rateOverTime": 0,
         "startLifetime": 0.3, "bursts": [{"time": 0, "count": 8}]}]}]})");
    // Stays inactive until its particle data are set, so that it wakes with the smoke effect
    // already known. Nothing below passes it to the bot.
    auto* visualsObject = Engine::GameObject::Create("GameParticleVisuals");
    visualsObject->SetActive(false);
    visuals = visualsObject->AddComponent<Level::GameParticleVisuals>();
    visuals->SetParticleDatas({{Level::GameParticleType::CharacterSmokeExplosion,
                                Engine::Resources::Load<Engine::GameObjectTemplate>("Particles/Smoke")}});
    visualsObject->SetActive(true);

    Engine::GameObject* object = Engine::GameObject::Create("Bot");
    // PlayRecord has to activate the bot itself; the tests that play a run don't do it first.
    object->SetActive(false);
    source = object->AddComponent<Engine::AudioSource>();
    auto* sounder = object->AddComponent<Character::CharacterSounder>();
    sounder->SetClips(
        {Clip("run_loop"), {Clip("jump")}, Clip("second_jump"), {Clip("landing")}, Clip("huge_landing"), Clip("death")},
        source);
    animator = object->AddComponent<Character::CharacterAnimator>();
    Engine::GameObject* labelObject = Engine::GameObject::Create("Label");
    labelObject->GetTransform()->SetParent(object->GetTransform(), false);
    labelObject->GetTransform()->SetLocalPosition({0, 2, 0});
    label = labelObject->AddComponent<Engine::UI::Text>();
    bot = object->AddComponent<Bot>();
    // The second argument is left null, so this bot has nothing to be dressed with and must play
    // its runs all the same.
    bot->SetUp(animator, nullptr, sounder, label);
    // Stays attached for the whole test, so `completed` grows by one for each finished run. It
    // also checks that the bot has already stopped when the event comes, which a listener needs if
    // it is to give the bot another run straight away.
    bot->OnCompleteReplay.Add(Engine::Delegate<void(Bot*, Bot::ReplayPtr)>([this](Bot* who, Bot::ReplayPtr replay) {
      completed.push_back(replay);
      EXPECT_EQ(who, bot);
      EXPECT_FALSE(who->IsPlayRecord());
    }));
  }

  // 5000 samples at 1000 a second make 5 s, so a clip that has just been started is still playing
  // when a test asks for its name.
  static Engine::AudioClipPtr Clip(const std::string& name) { return Engine::AudioClip::Create(name, 5000, 1, 1000); }
  // Gives an empty string for silence, which lets a table of expected sounds use "" for no sound.
  std::string Playing() const { return source->IsPlaying() && source->Clip() ? source->Clip()->Name() : std::string(); }
  Vector3 Position() const { return bot->GetTransform()->Position(); }
  void Frames(int count) { world.runtime().RunFrames(count); }
  // Frames until the bot has completed its run; the game seconds that took.
  float PlayToTheEnd(float limit = 30) {
    // Compares with the count at the start instead of with zero, so it also works for the second
    // and later runs of a test. If the limit passes first it returns about that limit and
    // `completed` has not grown.
    const double start = Engine::Time::GameTime();
    const std::size_t before = completed.size();
    world.runtime().RunUntil([&] { return completed.size() > before; }, limit);
    return static_cast<float>(Engine::Time::GameTime() - start);
  }
  int SmokesPlaying() const {
    int busy = 0;
    for (const auto& particle : visuals->PoolOf(Level::GameParticleType::CharacterSmokeExplosion)->Items())
      busy += Level::GameParticleVisuals::IsBusy(*particle) ? 1 : 0;
    return busy;
  }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  Level::GameParticleVisuals* visuals = nullptr;
  Engine::AudioSource* source = nullptr;
  Character::CharacterAnimator* animator = nullptr;
  Engine::UI::Text* label = nullptr;
  Bot* bot = nullptr;
  std::vector<Bot::ReplayPtr> completed;
};

TEST_F(BotTest, GlidesBetweenSamplesAtTheReplayClockAndShowsTheSamplesState) {
  bot->PlayRecord(Replay({Sample(0, {0, 0, 0}, AnimationState::Run), Sample(1, {2, 0, 0}, AnimationState::Jump, 90),
                          Sample(1.5f, {2, 1, 0}, AnimationState::Idle, 90)}),
                  "Ann");
  EXPECT_TRUE(bot->GetGameObject()->ActiveSelf());
  EXPECT_EQ(bot->NickName(), "Ann");
  EXPECT_GE(bot->PlaySpeed(), Bot::kMinPlaySpeed);
  EXPECT_LE(bot->PlaySpeed(), Bot::kMaxPlaySpeed);
  // Below the first possible position, so the first frame passes the check for forward movement.
  float lastX = -1;
  while (bot->CurrentReplayDataIndex() == 0) {
    Frames(1);
    const float timer = bot->Timer();
    const float x = Position().x;
    // Asked again because the frame just run may have reached the second sample, and the line
    // between the first two no longer applies then.
    if (bot->CurrentReplayDataIndex() == 0) {
      // The samples are 1 s and 2 m apart, so at 0.5 s on the clock the bot is at x = 1 and has
      // turned 45 of the 90 degrees. Reading the bot's own timer keeps the check free of the
      // random speed.
      EXPECT_NEAR(x, 2 * timer, 1e-4f) << "on the line between the samples at the clock's share of their interval";
      EXPECT_NEAR(Engine::Rotation::ToEuler(bot->GetTransform()->Rotation()).y, 90 * timer, 0.05f);
      // The state isn't blended: the earlier sample's state holds until the clock reaches the next
      // one.
      EXPECT_EQ(animator->CurrentAnimationState(), AnimationState::Run);
    }
    EXPECT_GT(x, lastX) << "forward every frame";
    lastX = x;
  }
  // Time left over in that frame is not spent on the next stretch, so x is 2 here and not a little
  // further on.
  EXPECT_NEAR(Position().x, 2, 1e-4f) << "the frame that reaches the second sample ends there, not beyond";
  Frames(1);
  // The state of the second sample shows one frame after its position is reached, when the bot is
  // already climbing towards y = 1.
  EXPECT_EQ(animator->CurrentAnimationState(), AnimationState::Jump);
  EXPECT_GT(Position().y, 0);
}

TEST_F(BotTest, ALongStepBetweenSamplesIsAJumpNotAGlide) {
  // A respawn 12 m away: the bot waits at the first sample, then is at the second.
  bot->PlayRecord(Replay({Sample(0, {0, 0, 0}), Sample(1, {12, 0, 0}), Sample(2, {12, 0, 1})}), "");
  while (bot->CurrentReplayDataIndex() == 0) {
    Frames(1);
    if (bot->CurrentReplayDataIndex() == 0) {
      ASSERT_EQ(Position(), (Vector3{0, 0, 0})) << "at " << bot->Timer() << " s";
    }
  }
  // One more frame is needed: reaching the index and leaving for the third sample are separate
  // steps.
  Frames(1);
  EXPECT_NEAR(Position().x, 12, 1e-4f);
  EXPECT_GT(Position().z, 0) << "and glides again from there";
  // Just under the limit it glides.
  bot->PlayRecord(Replay({Sample(0, {0, 0, 0}), Sample(1, {9.9f, 0, 0}), Sample(2, {9.9f, 0, 1})}), "");
  // Half a second at a speed from 0.85 to 1 covers roughly 4.2 to 5 of the 9.9 m. A bot that
  // jumped would still be at 0.
  Frames(30);
  EXPECT_GT(Position().x, 0);
  EXPECT_LT(Position().x, 9.9f);
}

TEST_F(BotTest, SamplesOfOneTimeShowTheLaterOneAndNeverANotANumberPose) {
  // Shipped files may hold two samples of one time; with the game paused on the bot's first
  // frame the clock sits exactly on them.
  // clang-format off
  struct Case { const char* what; std::vector<BotRecordData> samples; float timeScale; Vector3 expected; };
  // The first two samples have an interval of zero or less, so a share of it can't be computed.
  // The second sample counts as reached at once, even in the last case, where its 0.25 s is still
  // ahead of the clock.
  const std::vector<Case> cases = {
    {"first two at 0, paused", {Sample(0, {0, 0, 0}), Sample(0, {1, 0, 0}, AnimationState::Run, 90), Sample(1, {2, 0, 0})}, 0, {1, 0, 0}},
    {"first two at 0, running", {Sample(0, {0, 0, 0}), Sample(0, {1, 0, 0}, AnimationState::Run, 90), Sample(1, {2, 0, 0})}, 1, {1, 0, 0}},
    {"out of order", {Sample(0.5f, {0, 0, 0}), Sample(0.25f, {1, 0, 0}, AnimationState::Run, 90), Sample(1, {2, 0, 0})}, 1, {1, 0, 0}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the run begins, so with a scale of 0 the clock is still at 0 when the frame runs.
    Engine::Time::SetTimeScale(c.timeScale);
    bot->PlayRecord(Replay(c.samples), "");
    Frames(1);
    const Vector3 at = Position();
    ASSERT_TRUE(Finite(at)) << at.x << " " << at.y << " " << at.z;
    // One frame is enough to arrive at the second sample but not to leave it, so x is 1 in the
    // running cases too.
    EXPECT_NEAR(at.x, c.expected.x, 1e-4f);
    const Engine::Quaternion rotation = bot->GetTransform()->Rotation();
    ASSERT_TRUE(std::isfinite(rotation.w) && std::isfinite(rotation.y));
    // Just the second sample has a yaw of 90, so the rotation shows which of the two was chosen.
    EXPECT_NEAR(Engine::Rotation::ToEuler(rotation).y, 90, 0.05f);
  }
  Engine::Time::SetTimeScale(1);
}

TEST_F(BotTest, EndsAfterItsLastSampleInAPuffOfSmokeAndReportsOnce) {
  bot->PlayRecord(Replay({Sample(0, {0, 0, 0}), Sample(0.5f, {1, 0, 0}), Sample(1, {2, 0, 3})}), "Bob");
  // Taken before the run ends, to compare by pointer: the event must hand over the very replay
  // that was played, because its listener looks it up.
  const Bot::ReplayPtr played = bot->Replay();
  // No frame has run yet, so the sound comes from PlayRecord itself.
  EXPECT_EQ(Playing(), "death") << "it appears with the respawn sound";
  PlayToTheEnd();
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_EQ(completed[0], played);
  EXPECT_FALSE(bot->IsPlayRecord());
  EXPECT_EQ(Playing(), "death") << "and vanishes with it";
  EXPECT_EQ(SmokesPlaying(), 1);
  const auto& pool = visuals->PoolOf(Level::GameParticleType::CharacterSmokeExplosion)->Items();
  // The last sample is at (2, 0, 3), so the smoke is raised by 1 in y and keeps the other two
  // coordinates.
  EXPECT_EQ(pool.back()->GetTransform()->Position(), (Vector3{2, 1, 3})) << "one metre above the last sample";
  // Two seconds in which a bot that kept checking its ended run would report again.
  Frames(120);
  EXPECT_EQ(completed.size(), 1u) << "a finished bot stays put until it is given another run";
}

TEST_F(BotTest, ARunTooShortToMoveAlongEndsOnItsFirstFrame) {
  // clang-format off
  struct Case { const char* what; std::vector<BotRecordData> samples; };
  const std::vector<Case> cases = {
    {"one sample", {Sample(0.1f, {4, 0, 0})}},
    {"no samples", {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same bot takes both cases, which also shows that PlayRecord can start a bot whose run
    // has ended.
    completed.clear();
    bot->PlayRecord(Replay(c.samples), "");
    Frames(1);
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_FALSE(bot->IsPlayRecord());
    EXPECT_EQ(Playing(), "death");
    // With no samples there is no place to move to, and the position must still be a usable one.
    EXPECT_TRUE(Finite(Position()));
  }
  bot->PlayRecord(nullptr, "");
  Frames(1);
  // The list wasn't cleared after the last case, which left one entry in it; the null run adds the
  // second.
  EXPECT_EQ(completed.size(), 2u) << "a missing run is an empty one";
}

TEST_F(BotTest, PlaysAtMostItsRecordedSpeedAndNoSlowerThanTheLowestShare) {
  // A 10 s run lasts 10 s to 10 / 0.85 s; speeds are drawn per run.
  std::vector<BotRecordData> samples;
  // 101 samples from 0 to 10 s, at 1 m/s.
  for (int k = 0; k <= 100; ++k)
    samples.push_back(Sample(0.1f * static_cast<float>(k), {0.1f * static_cast<float>(k), 0, 0}));
  const Bot::ReplayPtr run = Replay(samples);
  // Start values at the far ends, so the first drawn speed replaces both unless it is exactly 1.
  float slowest = 1, fastest = 0;
  for (int n = 0; n < 8; ++n) {
    bot->PlayRecord(run, "");
    const float speed = bot->PlaySpeed();
    slowest = std::min(slowest, speed);
    fastest = std::max(fastest, speed);
    const float lasted = PlayToTheEnd();
    // No speed is above 1, so the run can't take less than its recorded 10 s, apart from the
    // rounding to frames.
    EXPECT_GE(lasted, 10 - kFrame) << "speed " << speed;
    // At the lowest speed, 0.85, this allows 10 / 0.85 = 11.76 s and two frames, well inside the
    // 30 s limit of PlayToTheEnd.
    EXPECT_LE(lasted, 10 / speed + 2 * kFrame) << "speed " << speed;
    EXPECT_LE(lasted, 10 / Bot::kMinPlaySpeed + 2 * kFrame);
  }
  // Compares eight draws, so a speed fixed once for the bot would be noticed.
  EXPECT_LT(slowest, fastest) << "each run draws its own speed";
}

TEST_F(BotTest, JumpsAndLandingsSoundWhereTheRunChangedState) {
  // clang-format off
  struct Case { AnimationState from, to; const char* sound; };
  // Entering Jump sounds a jump and leaving it a landing, whatever the other state is. Staying in
  // Jump is silent, or a long jump would sound again at each of its samples.
  const std::vector<Case> cases = {
    {AnimationState::Idle, AnimationState::Jump, "jump"},
    {AnimationState::Run,  AnimationState::Jump, "jump"},
    {AnimationState::Jump, AnimationState::Idle, "landing"},
    {AnimationState::Jump, AnimationState::Run,  "landing"},
    {AnimationState::Jump, AnimationState::Jump, ""},
    {AnimationState::Run,  AnimationState::Idle, ""},
    {AnimationState::Idle, AnimationState::Run,  ""},
  };
  // clang-format on
  bot->GetGameObject()->SetActive(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to));
    // Silences the sound of the case before, so that a silent pair really reads as "".
    source->Stop();
    Frames(1);
    // Called directly with a pair of states while no run is playing, so the table doesn't depend
    // on the replay clock.
    bot->PlaySounds(c.from, c.to);
    EXPECT_EQ(Playing(), c.sound);
  }
  // Played along a run: the jump sounds as the clock passes the sample that jumps.
  bot->PlayRecord(Replay({Sample(0, {0, 0, 0}, AnimationState::Run), Sample(0.5f, {1, 0, 0}, AnimationState::Jump),
                          Sample(1, {2, 0, 0}, AnimationState::Jump), Sample(1.5f, {3, 0, 0})}),
                  "");
  // PlayRecord has just started the respawn sound; without this stop it could be mistaken for a
  // sound of the run.
  source->Stop();
  // The jump sample lies at 0.5 s, which the slowest bot reaches after about 0.6 s.
  world.runtime().RunUntil([&] { return bot->CurrentReplayDataIndex() == 1; }, 2);
  EXPECT_EQ(Playing(), "jump");
  source->Stop();
  // Index 3 is the last sample, where Run follows Jump. The landing is what plays there, so the
  // sound of the bot vanishing has to come on a later frame.
  world.runtime().RunUntil([&] { return bot->CurrentReplayDataIndex() == 3; }, 2);
  EXPECT_EQ(Playing(), "landing");
}

TEST_F(BotTest, TheNameLabelFacesTheCameraUpright) {
  // Placed to the side and well above the label, so a label that simply looked at the camera would
  // tilt. The samples turn the bot by 30 degrees, which the label must not take over.
  Engine::GameObject* camera = Engine::GameObject::Create("Camera");
  camera->GetTransform()->SetPosition({5, 7, -5});
  bot->SetLookCamera(camera->GetTransform());
  bot->PlayRecord(Replay(
                      {Sample(0, {0, 0, 0}, AnimationState::Run, 30), Sample(5, {0, 0, 1}, AnimationState::Run, 30)}),
                  "Ann");
  Frames(2);
  Engine::Transform* t = label->GetTransform();
  // Both heights are set to 0 before the subtraction, so this is the direction along the ground.
  const Vector3 toCamera = glm::normalize(Vector3{5, 0, -5} - Vector3{t->Position().x, 0, t->Position().z});
  EXPECT_NEAR(glm::dot(t->Forward(), -toCamera), 1, 1e-3f) << "its back to the camera, so the text reads";
  EXPECT_NEAR(glm::dot(t->Up(), Vector3{0, 1, 0}), 1, 1e-3f);
}

TEST(BotTemplate, TheShippedBotCanBeDressedNamedAndHeard) {
  Engine::RuntimeOptions options;
  // Uses the real data folder, so the test fails when the shipped template loses a part the bots
  // rely on.
  options.application.dataDir = std::string(TC_SOURCE_DIR) + "/data";
  Engine::Runtime runtime(options);
  Engine::Testing::LogCapture log;
  auto prefab = Engine::Resources::Load<Engine::GameObjectTemplate>("Prefabs/Bot");
  ASSERT_NE(prefab, nullptr);
  Engine::GameObject* object = Engine::Instantiate(*prefab, nullptr);
  ASSERT_NE(object, nullptr);
  Bot* bot = object->GetComponent<Bot>();
  ASSERT_NE(bot, nullptr);
  ASSERT_NE(bot->GetCharacterEquipData(), nullptr);
  EXPECT_FALSE(bot->GetCharacterEquipData()->EquipObjectContainers().empty());
  EXPECT_FALSE(bot->GetCharacterEquipData()->EquipMaterialContainers().empty());
  // Passing true searches the inactive children as well, so a body hidden in the template would be
  // found.
  EXPECT_EQ(object->GetComponentInChildren<Engine::Rigidbody>(true), nullptr) << "a ghost: nothing to collide with";
  bot->PlayRecord(Replay({Sample(0, {0, 0, 0}), Sample(1, {1, 0, 0})}), "Nova");
  ASSERT_NE(bot->NickNameLabel(), nullptr);
  EXPECT_EQ(bot->NickNameLabel()->GetText(), "Nova");
  auto* source = object->GetComponent<Engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->IsPlaying()) << "it appears with the respawn sound";
  runtime.RunFrames(3);
  // The run leads from x = 0 to 1, so three frames suffice to show that the shipped bot moves.
  EXPECT_GT(object->GetTransform()->Position().x, 0);
  EXPECT_GT(bot->NickNameLabel()->GetTransform()->Position().y, object->GetTransform()->Position().y + 1.2f)
      << "the name shows over the head, not inside the body";
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

  // The names are split at line feeds and blank lines are kept as names, so the shipped list must
  // have no blank line inside and no line feed at its end.
  auto names = Engine::Resources::Load<Engine::TextAsset>("BotSystem/Nicknames");
  ASSERT_NE(names, nullptr);
  EXPECT_EQ(names->Text().find("\n\n"), std::string::npos) << "no empty name";
  EXPECT_NE(names->Text().back(), '\n') << "a line feed at the end would be an empty name";
}

}  // namespace
}  // namespace Game::Scripts::BotSystem
