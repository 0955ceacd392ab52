/*
 * Drives the pause, key, orientation, value buffer and camera helpers through their static
 * functions, mostly inside a TestWorld whose runtime supplies frames and application signals. The
 * pause tests share a fixture that logs each notification, so they check the order and number of
 * changes as well as the final state. Results that depend on input or on tweens are read after
 * frames have been run, because a press or a time scale set by hand takes effect only as the
 * runtime advances.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/BufferManager.h"
#include "framework/core/GetScreen.h"
#include "framework/core/KeyListener.h"
#include "framework/core/OrientationMonitor.h"
#include "framework/core/PauseManager.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/core/StartupHooks.h"

using namespace ORBEX;
using Engine::Testing::TestWorld;

namespace {

// `pauses` holds the notifications in the order they came, which lets a test tell one change from
// two that end in the same state.
class PauseTest : public ::testing::Test {
 protected:
  TestWorld world;
  std::vector<bool> pauses;
  void SetUp() override {
    StartupHooks::Run(StartupPhase::AfterSceneLoad);  // the pause manager and tween bridge listen
    // The subscription comes after the startup hooks and before the test body, so the log starts
    // empty and misses none of the test's own changes.
    PauseManager::AddPauseHandler([this](bool p) { pauses.push_back(p); });
  }
};

}  // namespace

// A background signal stops game time and sound together, and the matching return signal starts
// time again at scale 1.
TEST_F(PauseTest, TheApplicationGoingToTheBackgroundPausesAndResumes) {
  world.runtime().SendApplicationPause(true);
  EXPECT_TRUE(PauseManager::IsPaused());
  EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
  EXPECT_TRUE(Engine::AudioListener::IsPaused());
  world.runtime().SendApplicationPause(false);
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
  // One entry for each signal: a repeated notification would make the list longer and fail here.
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

// A pause set by the game has to be ended by the game. Five calls and signals follow, yet only the
// first SetPause and the final toggle change the state.
TEST_F(PauseTest, TheGamesOwnPauseLocksOutApplicationSignals) {
  PauseManager::SetPause(true);
  PauseManager::SetPause(true);  // once is enough
  world.runtime().SendApplicationPause(true);
  world.runtime().SendApplicationPause(false);  // coming back leaves the game paused
  EXPECT_TRUE(PauseManager::IsPaused());
  EXPECT_FALSE(PauseManager::AllowAppPause());
  // The toggle finds the game paused, so it resumes, and that also lets application signals count
  // again.
  PauseManager::TogglePause();
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_TRUE(PauseManager::AllowAppPause());
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

// The empty list shows that the signal was dropped before any handler heard of it, not applied and
// then undone.
TEST_F(PauseTest, ApplicationSignalsAreIgnoredWhileAFullscreenAdShows) {
  ADS::Core::AdsInterop::SetFullscreenAdVisible(true);
  world.runtime().SendApplicationPause(true);
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_TRUE(pauses.empty());
}

// Two equal tweens separate the two kinds of pause: `running` is stopped only by the game's pause,
// while `held` is paused by hand first and must not be woken by the resume.
TEST_F(PauseTest, TimeStaysStoppedAndRunningTweensResumeButPausedOnesStayPaused) {
  world.runtime().Step();
  Engine::Transform* a = Engine::GameObject::Create("a")->GetTransform();
  Engine::Transform* b = Engine::GameObject::Create("b")->GetTransform();
  // 10 units in 10 seconds with linear easing is 1 unit a second, so a change in x shows directly
  // that a tween is running.
  auto running = Engine::Tweens::LocalMove(a, {10, 0, 0}, 10.0f).SetEase(Engine::Ease::Linear);
  auto held = Engine::Tweens::LocalMove(b, {10, 0, 0}, 10.0f).SetEase(Engine::Ease::Linear);
  world.runtime().RunFrames(2);
  // This has to come before SetPause, so that the tween is already paused when the game's pause
  // begins.
  held.Pause();
  PauseManager::SetPause(true);
  Engine::Time::SetTimeScale(1);  // overruled at the next physics step
  world.runtime().RunFrames(3);
  EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
  // Read while the game is paused, as the base for the check that the tween moves on after the
  // resume.
  float aWhilePaused = a->LocalPosition().x;
  PauseManager::SetPause(false);
  world.runtime().RunFrames(10);
  EXPECT_GT(a->LocalPosition().x, aWhilePaused);
  // Sampled ten frames after the resume and compared after ten more, so a tween wrongly restarted
  // by the resume would show a difference.
  float bAfter = b->LocalPosition().x;
  world.runtime().RunFrames(10);
  EXPECT_EQ(b->LocalPosition().x, bAfter);
}

// One press must count once although three frames pass, and a press made while a level is loading
// must not count at all.
TEST(KeyListener, WatchedKeysReachEveryHandlerOncePerPressButNotDuringATransition) {
  TestWorld world;
  int escapes = 0;
  KeyListener::AddKey(Engine::KeyCode::Escape, [&](Engine::KeyCode k) { escapes += k == Engine::KeyCode::Escape; });
  // Adding a handler for a key that is already in the list leaves the list at one entry.
  EXPECT_EQ(KeyListener::WatchedKeys().size(), 1u);  // already watched
  auto& script = Engine::InputSystem::Current().Scripted();
  script.PressKey(Engine::KeyCode::Escape);
  world.runtime().RunFrames(3);
  EXPECT_EQ(escapes, 1);
  // From here the loader reports a transition, so the second press leaves the count at 1.
  SceneManagement::SceneLoaderBase::SetLoadingLevel(true);
  script.PressKey(Engine::KeyCode::Escape);
  world.runtime().RunFrames(3);
  EXPECT_EQ(escapes, 1);
}

// The first subscription is made while the app is landscape only and creates no monitor. The
// second comes after the allowed rotations change, and then a turn to portrait is reported.
TEST(OrientationMonitor, ALandscapeOnlyAppIgnoresSubscriptions) {
  TestWorld world;
  bool called = false;
  OrientationMonitor::AddChangedHandler([&] { called = true; });
  EXPECT_EQ(OrientationMonitor::Instance(), nullptr);
  Engine::Screen::SetAutorotation(true, false, true, true);
  OrientationMonitor::AddChangedHandler([&] { called = true; });
  world.runtime().Step();
  Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
  world.runtime().Step();
  EXPECT_TRUE(called);
  EXPECT_FALSE(OrientationMonitor::IsLandscape());
}

// A lookup matches on the stored type as well as the name. The stored true is not converted to 1
// for an int lookup, which returns its default of 7 instead.
TEST(BufferManager, ValuesOfTheRightTypeOnly) {
  EXPECT_FALSE(BufferManager::GetVar<bool>("DoubleJump", false));
  BufferManager::SetVar("DoubleJump", true);
  EXPECT_TRUE(BufferManager::GetVar<bool>("DoubleJump", false));
  EXPECT_EQ(BufferManager::GetVar<int>("DoubleJump", 7), 7);  // another type gives the default
  BufferManager::RemoveVar("DoubleJump");
  EXPECT_FALSE(BufferManager::GetVar<bool>("DoubleJump", false));
  EXPECT_FALSE(BufferManager::Exists());  // the last entry took the table with it
}

// Text stored from a literal can be read back as std::string, and a literal given as the default
// looks for text too, so both forms find "Climber".
TEST(BufferManager, AStringLiteralIsStoredAsText) {
  TestWorld world;
  BufferManager::SetVar("Nick", "Climber");
  EXPECT_EQ(BufferManager::GetVar<std::string>("Nick"), "Climber");
  EXPECT_EQ(BufferManager::GetVar("Nick", "nobody"), "Climber");
  EXPECT_EQ(BufferManager::GetVar("Missing", "nobody"), "nobody");
}

// The inner scope destroys the first world before the second is built. The defaults, false and -1,
// differ from the stored true and 3, so a leftover value would be noticed.
TEST(BufferManager, NoValueOutlivesItsRuntime) {
  {
    TestWorld world;
    BufferManager::SetVar("DoubleJump", true);
    BufferManager::SetVar("Level", 3);
  }
  TestWorld next;
  EXPECT_FALSE(BufferManager::GetVar<bool>("DoubleJump", false));
  EXPECT_EQ(BufferManager::GetVar<int>("Level", -1), -1);
  EXPECT_TRUE(BufferManager::Exists());  // a fresh runtime starts with an empty table, as the process does
}

// "Side" is created first, so simply taking the first camera would fail the test.
TEST(GetScreen, FindsTheCameraNamedMainCameraWithoutAMainTag) {
  TestWorld world;
  Engine::GameObject::Create("Side")->AddComponent<Engine::Camera>();
  auto* named = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
  EXPECT_EQ(GetScreen::FindCamera(), named);
  named->SetOrthographicSize(5);
  named->GetTransform()->SetPosition({1, 2, -10});
  // The orthographic size is half the visible height: 5 gives a height of 10, a top edge at 2 + 5
  // = 7 and a left edge at 1 - 5 * aspect.
  EXPECT_NEAR(GetScreen::height(named), 10.0f, 1e-5f);
  EXPECT_NEAR(GetScreen::top(named), 7.0f, 1e-5f);
  EXPECT_NEAR(GetScreen::left(named), 1.0f - 5.0f * named->Aspect(), 1e-4f);
}
