/*
 * Checks the progress bar against a real checkpoint system built by LevelFlowRig, with bare image
 * and text objects as its widgets. One test walks a table of level sizes and records and reads
 * what Initialize draws; the other changes the record afterwards and reads what the change event
 * draws.
 */
#include "game/gameplay/CheckpointsProgressBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/CheckpointData.h"
#include "game/gameplay/LevelFlowRig.h"

namespace Game::Scripts::Level::UserInterface {
namespace {

class ProgressBar : public ::testing::Test {
 protected:
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
};

// Checkpoints with IDs 0 to count - 1, each one unit above the last. The first is the start, so
// Line(11) shows a total of 10.
std::vector<Testing::CheckpointPlace> Line(int count) {
  std::vector<Testing::CheckpointPlace> places;
  for (int id = 0; id < count; ++id) places.push_back({id, {0, static_cast<float>(id), 0}, 0});
  return places;
}

}  // namespace

// "reached/total (percent%)" over a fill of the same share; nothing reached shows as 0, and a
// level whose only checkpoint is its start (a total of 0) shows 0 rather than dividing by it.
TEST_F(ProgressBar, ShowsTheCheckpointsReachedOfTheTotal) {
  struct Case {
    int checkpoints;
    int record;
    const char* text;
    float fill;
  };
  // clang-format off
  const Case cases[] = {
      {11, 3,  "3/10 (30%)",  0.3f},
      {11, -1, "0/10 (0%)",   0.0f},
      {11, 10, "10/10 (100%)", 1.0f},
      {4,  1,  "1/3 (33%)",   1.0f / 3},
      {1,  0,  "0/0 (0%)",    0.0f},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Testing::LevelFlowRig level(Line(c.checkpoints));
    // The record goes in before the bar is initialized, because the bar draws once inside its own
    // Initialize and would otherwise show the fresh record's 0.
    level.checkpoints->Initialize(std::make_shared<CheckpointSystem::CheckpointData>(c.record));
    Engine::GameObject* object = Engine::GameObject::Create("Progress");
    auto* bar = object->AddComponent<CheckpointsProgressBar>();
    // Widgets must be set before Initialize too: UpdateProgress skips a missing one, and nothing
    // would draw it later in this test.
    bar->SetUp(Engine::GameObject::Create("Fill")->AddComponent<Engine::UI::Image>(),
               Engine::GameObject::Create("Text")->AddComponent<Engine::UI::Text>());
    bar->Initialize(level.checkpoints);
    EXPECT_EQ(bar->Text()->GetText(), c.text);
    EXPECT_NEAR(bar->ProgressBar()->FillAmount(), c.fill, 1e-6);
  }
}

// A checkpoint reached moves the bar at once.
TEST_F(ProgressBar, FollowsTheCheckpointsReached) {
  Testing::LevelFlowRig level(Line(5));
  auto* bar = Engine::GameObject::Create("Progress")->AddComponent<CheckpointsProgressBar>();
  bar->SetUp(Engine::GameObject::Create("Fill")->AddComponent<Engine::UI::Image>(),
             Engine::GameObject::Create("Text")->AddComponent<Engine::UI::Text>());
  bar->Initialize(level.checkpoints);
  // Gives Start its turn, where Listen runs again for the system it already follows.
  world.runtime().RunFrames(1);
  // Calls the system directly, with no trigger or character. The record rises from -1 to 2, and
  // the event redraws the bar within this call, so no further frame is needed: 2 of 4 is half.
  level.checkpoints->HandlePlayerEnterInCheckpoint(level.checkpoints->Checkpoints()[2].Get());
  EXPECT_EQ(bar->Text()->GetText(), "2/4 (50%)");
  EXPECT_NEAR(bar->ProgressBar()->FillAmount(), 0.5f, 1e-6);
}

}  // namespace Game::Scripts::Level::UserInterface
