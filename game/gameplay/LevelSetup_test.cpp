#include "game/gameplay/LevelSetup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/DollyCart.h"
#include "engine/rig/PathFollower.h"
#include "engine/rig/VirtualCamera.h"
#include "engine/rig/WaypointPath.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "framework/game/SceneLoader.h"
#include "game/gameplay/Finish.h"
#include "game/gameplay/FollowCamera.h"
#include "game/gameplay/LevelFlowRig.h"
#include "game/gameplay/LevelInitializer.h"
#include "game/gameplay/MapPreviewPlayer.h"
#include "game/menu/LevelsData.h"
#include "game/menu/SelectPlayMapItem.h"
#include "game/shell/PreferenceKill.h"

namespace Game::Scripts::Level {
namespace {

using Engine::Vector3;
using Testing::LevelFlowRig;
using Health = Scripts::Character::CharacterStateMachine;

constexpr float kSpawnYaw = 30;
constexpr float kCheckpointYaw = 90;

// A scene-placed level with its camera rig as the level scripts lay it out: the real camera
// with the brain, the follow camera on a virtual camera of the rig behind the character, and
// optionally the map preview's camera flying over the level; the initializer and its set-up
// wire the states.
class LevelCamera : public ::testing::Test {
 protected:
  LevelCamera() {
    level.character->GetTransform()->SetRotation(Engine::Rotation::Euler(0, kSpawnYaw, 0));
    Engine::GameObject* main = Engine::GameObject::Create("Main Camera");
    main->SetTag("MainCamera");
    main->AddComponent<Engine::Camera>();
    brain = main->AddComponent<Engine::CameraBrain>();
    brain->SetDefaultBlend({Engine::CameraBlendStyle::EaseInOut, 0.5f});
    Engine::GameObject* followObject = Engine::GameObject::Create("FollowCamera");
    followVirtual = followObject->AddComponent<Engine::VirtualCamera>();
    followVirtual->SetPriority(10);
    follow = followObject->AddComponent<Cameras::FollowCamera>();
    follow->SetTarget(level.character->GetTransform());
  }
  static int& Record() {
    return Menu::LevelsData::Current().GetLevelDataByScene(ORBEX::SceneLoader::GetCurrentScene()).CheckpointData.ID;
  }
  // A flight of three waypoints at one waypoint a second.
  MapPreviewPlayer* MakePreview() {
    Engine::GameObject* object = Engine::GameObject::Create("MapPreview");
    object->SetActive(false);
    auto* path = Engine::GameObject::Create("Path")->AddComponent<Engine::WaypointPath>();
    path->SetWaypoints({{{0, 20, -20}}, {{20, 20, 0}}, {{0, 20, 20}}});
    auto* cart = Engine::GameObject::Create("Cart")->AddComponent<Engine::DollyCart>();
    cart->SetPath(path);
    cart->SetEnabled(false);
    Engine::GameObject* cameraObject = Engine::GameObject::Create("PreviewCamera");
    previewVirtual = cameraObject->AddComponent<Engine::VirtualCamera>();
    cameraObject->AddComponent<Engine::PathFollower>()->SetPath(path);
    auto* player = object->AddComponent<MapPreviewPlayer>();
    player->SetUp(cart, previewVirtual, Engine::AnimationCurve::Constant(0, 1, 1));
    return player;
  }
  LevelInitializer* Start(MapPreviewPlayer* preview = nullptr) {
    Engine::GameObject* object = Engine::GameObject::Create("LevelFlow");
    object->SetActive(false);
    auto* initializer = object->AddComponent<LevelInitializer>();
    auto* setup = object->AddComponent<LevelSetup>();
    initializer->SetUp(level.context, level.gameOverState, level.character, preview, nullptr, setup);
    initializer->SetFollowCamera(follow);
    object->SetActive(true);
    world.runtime().RunFrames(2);
    return initializer;
  }
  float Heading() const {
    const Vector3 forward = level.character->GetTransform()->Forward();
    return std::atan2(forward.x, forward.z) * Engine::Mathf::Rad2Deg;
  }
  // The view the brain puts out is the follow camera's, behind the character at the given
  // heading and the default pitch.
  void ExpectViewBehind(float heading, const std::string& when) {
    SCOPED_TRACE(when);
    EXPECT_NEAR(follow->CurrentAngleY(), heading, 0.01f);
    EXPECT_NEAR(follow->CurrentAngleX(), follow->defaultXRotation, 0.01f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), followVirtual);
    EXPECT_FALSE(brain->IsBlending());
    const Vector3 offset = follow->Offset();
    const Vector3 expected = level.character->GetTransform()->Position() +
                             Engine::Rotation::Euler(follow->defaultXRotation, heading, 0) *
                                 Vector3{0, offset.y, -std::abs(offset.z)};
    EXPECT_NEAR(Engine::Vector::Distance(brain->GetTransform()->Position(), expected), 0, 0.01f);
  }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  LevelFlowRig level{{{0, {0, 0, 0}, 0}, {1, {4, 2, 6}, kCheckpointYaw}}};
  Engine::CameraBrain* brain = nullptr;
  Engine::VirtualCamera* followVirtual = nullptr;
  Engine::VirtualCamera* previewVirtual = nullptr;
  Cameras::FollowCamera* follow = nullptr;
};

struct StartCase {
  const char* name;
  const char* run;
  int record;
  float heading;
};

// Named in the test list by its run, not by its bytes.
void PrintTo(const StartCase& run, std::ostream* out) { *out << run.run; }

class LevelCameraStart : public LevelCamera, public ::testing::WithParamInterface<StartCase> {};

}  // namespace

// The view starts behind the character wherever the run starts: at the spawn on a fresh run,
// at the record's checkpoint (facing its way) on a continued one.
TEST_P(LevelCameraStart, TheViewStartsBehindTheCharacterWhereTheRunStarts) {
  Record() = GetParam().record;
  Start();
  ExpectViewBehind(GetParam().heading, GetParam().run);
  EXPECT_NEAR(Heading(), GetParam().heading, 0.01f);
  EXPECT_TRUE(follow->IsCanControl());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Runs, LevelCameraStart, ::testing::Values(
    StartCase{"Fresh",     "a fresh run",          -1, kSpawnYaw},
    StartCase{"Continued", "continued from pad 1",  1, kCheckpointYaw}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });
// clang-format on

// A game over, a pause and an ad break each take the camera from the player; the pause and
// the break give it back as it was, the resume puts it behind the character at its checkpoint.
TEST_F(LevelCamera, TheLevelStatesHoldTheCameraAndTheResumePutsItBehindTheCheckpoint) {
  LevelInitializer* initializer = Start();
  level.checkpoints->HandlePlayerEnterInCheckpoint(level.checkpoints->Checkpoints()[1].Get());
  initializer->PauseState().Enter();
  EXPECT_FALSE(follow->IsCanControl()) << "paused";
  initializer->PauseState().Exit();
  EXPECT_TRUE(follow->IsCanControl()) << "the pause is over";
  initializer->TimeToBreakState().Enter();
  EXPECT_FALSE(follow->IsCanControl()) << "in the ad break";
  initializer->TimeToBreakState().Exit();
  EXPECT_TRUE(follow->IsCanControl()) << "the break is over";

  level.character->StateMachine()->SetDamage(Health::kMaxHp);
  EXPECT_FALSE(follow->IsCanControl()) << "game over";
  world.runtime().RunFor(1.1f);
  ASSERT_TRUE(level.gameOver->GetGameObject()->ActiveSelf());
  level.resumeButton->OnClick().Invoke();
  world.runtime().RunFrames(1);
  EXPECT_TRUE(follow->IsCanControl());
  ExpectViewBehind(kCheckpointYaw, "resumed at pad 1");
}

// The preview's camera outranks the follow camera while it flies; skipped, the view cuts back
// to the follow camera behind the character, and the play starts.
TEST_F(LevelCamera, ThePreviewFliesOverTheFollowCameraAndCutsBackWhenSkipped) {
  LevelInitializer* initializer = Start(MakePreview());
  world.runtime().RunFor(1.5f);
  EXPECT_EQ(brain->ActiveVirtualCamera(), previewVirtual) << "flying";
  EXPECT_GT(brain->GetTransform()->Position().y, 15) << "over the level";
  EXPECT_FALSE(initializer->IsPlaying());
  initializer->GetMapPreviewState()->Skip();
  world.runtime().RunFrames(1);
  EXPECT_TRUE(initializer->IsPlaying());
  ExpectViewBehind(kSpawnYaw, "skipped");
}

// Left to the end of its way, the flight blends back to the follow camera.
TEST_F(LevelCamera, ThePreviewFlownToItsEndBlendsBackToTheFollowCamera) {
  Start(MakePreview());
  world.runtime().RunFor(3.2f);
  EXPECT_EQ(brain->ActiveVirtualCamera(), followVirtual) << "the flight is over";
  EXPECT_TRUE(brain->IsBlending());
  world.runtime().RunFor(0.6f);
  ExpectViewBehind(kSpawnYaw, "blended back");
}

namespace {

// One run of the game on a profile (what an earlier run left on disk, or a fresh one), in the
// level "GameScene" of three checkpoints (the start and two more), its set-up run as the
// level's initializer runs it.
struct GameRun {
  explicit GameRun(const std::string& disk = "") {
    if (!disk.empty()) Game::Testing::PreferenceKill::RestartFrom(disk);
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("GameScene"));
    level = std::make_unique<LevelFlowRig>(
        std::vector<Testing::CheckpointPlace>{{0, {0, 0, 0}, 0}, {1, {4, 2, 6}, 0}, {2, {8, 4, 12}, 0}});
    Engine::GameObject* object = Engine::GameObject::Create("LevelFlow");
    object->SetActive(false);
    auto* initializer = object->AddComponent<LevelInitializer>();
    auto* setup = object->AddComponent<LevelSetup>();
    initializer->SetUp(level->context, level->gameOverState, level->character, nullptr, nullptr, setup);
    object->SetActive(true);
    world.runtime().RunFrames(2);
  }
  void Reach(int checkpoint) {
    level->checkpoints->HandlePlayerEnterInCheckpoint(level->checkpoints->Checkpoints()[checkpoint].Get());
  }
  // Home to the menu, and Play on the level's card.
  void NewGameFromTheCard() {
    Engine::GameObject* card = Engine::GameObject::Create("Card");
    card->SetActive(false);
    auto* item = card->AddComponent<Menu::SelectPlayMap::SelectPlayMapItem>();
    item->scene = ORBEX::Scenes::GameScene;
    card->SetActive(true);
    item->PlayNewGameMap();
  }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  std::unique_ptr<LevelFlowRig> level;
};

}  // namespace

// What a level writes back to its record is saved at once: a kill right after it and a start
// of the game on the same profile find the record as the level left it.
TEST(LevelSetupRecordTest, ALevelsRecordIsSavedAsItChangesAndTheNextRunFindsIt) {
  struct Case {
    const char* name;
    void (*play)(GameRun&);
    int checkpoint;
    bool completed;
  };
  // clang-format off
  const Case cases[] = {
      {"a checkpoint reached", [](GameRun& run) { run.Reach(1); },                                                    1,  false},
      {"a completed level",    [](GameRun& run) { run.Reach(2); CheckpointSystem::Finish::OnCharacterFinish().Invoke(); }, 2,  true},
      {"a new game's reset",   [](GameRun& run) { run.Reach(2); CheckpointSystem::Finish::OnCharacterFinish().Invoke();
                                                  run.NewGameFromTheCard(); },                                         -1, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string disk;
    {
      GameRun run;
      c.play(run);
      disk = Game::Testing::PreferenceKill::Disk();
    }
    Engine::Testing::TestWorld next;
    Game::Testing::PreferenceKill::RestartFrom(disk);
    const Menu::LevelData& record = Menu::LevelsData::Current().GetLevelDataByScene(ORBEX::Scenes::GameScene);
    EXPECT_EQ(record.CheckpointData.ID, c.checkpoint);
    EXPECT_EQ(record.CompleteLevel, c.completed);
    EXPECT_EQ(record.CheckpointCount, 2);
  }
}

// The next run of the level starts at the checkpoint the last one reached.
TEST(LevelSetupRecordTest, TheNextRunOfTheLevelStartsAtTheSavedCheckpoint) {
  std::string disk;
  {
    GameRun run;
    run.Reach(1);
    disk = Game::Testing::PreferenceKill::Disk();
  }
  GameRun next(disk);
  EXPECT_EQ(next.level->checkpoints->CurrentCheckpointIndex(), 1);
  EXPECT_NEAR(Engine::Vector::Distance(next.level->character->GetTransform()->Position(), Vector3{4, 2, 6}), 0, 0.01f);
}

}  // namespace Game::Scripts::Level
