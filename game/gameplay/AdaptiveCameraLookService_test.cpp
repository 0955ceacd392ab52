/*
 * Drives the look service with scripted mouse, gamepad and touch input inside an engine runtime,
 * with fakes for the settings and the static data. The fixture builds a small canvas, and each
 * test calls Start once its config and sensitivity are in place. Every frame steps the runtime
 * first and updates the look after it, so a test reads the movement of the frame just made. The
 * last two tests check the config data itself, read from a file and as the started game resolves
 * it.
 */
#include "game/gameplay/AdaptiveCameraLookService.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UITestFixture.h"
#include "game/shell/ShellTestWorld.h"

namespace Game::Scripts::Infrastructure {
namespace {

using Engine::Vector2;

// Keeps the sensitivity and tells subscribers when SetSensitivity changes it. Writing the field
// directly raises no event, which suits a value meant to be there before Start.
class FakeSettings final : public ISettingService {
 public:
  float sensitivity = 1.0f;
  Engine::Event<> updated;
  float GetSensitivity() override { return sensitivity; }
  float GetMusicVolume() override { return 1; }
  float GetEffectVolume() override { return 1; }
  void SetSensitivity(float value) override {
    sensitivity = value;
    updated.Invoke();
  }
  void SetMusicVolume(float) override {}
  void SetEffectVolume(float) override {}
  void AddOnSettingUpdate(SettingHandler handler) override { updated.Add(std::move(handler)); }
  void RemoveOnSettingUpdate(const SettingHandler& handler) override { updated.Remove(handler); }
};

// Hands out one config provider that a test can edit until Start, when the sources are built from
// it.
class FakeStaticData final : public IStaticDataService {
 public:
  std::shared_ptr<ConfigsProvider> configs = std::make_shared<ConfigsProvider>();
  std::shared_ptr<ConfigsProvider> Configs() const override { return configs; }
  std::shared_ptr<DataProvider> Data() const override { return nullptr; }
  Engine::Task<> LoadAll() override { co_return; }
};

// A 1280 by 720 screen; the platform is a parameter so that the phone fixture can reuse the rest.
Engine::RuntimeOptions Desktop(Engine::RuntimePlatform platform = Engine::RuntimePlatform::LinuxPlayer) {
  Engine::RuntimeOptions options;
  options.application.platform = platform;
  options.application.screenWidth = 1280;
  options.application.screenHeight = 720;
  return options;
}

// The look service on a desktop over a canvas with a blocking button and a pass-through pad.
class CameraLookTest : public ::testing::Test {
 protected:
  explicit CameraLookTest(Engine::RuntimeOptions options = Desktop()) : runtime(options) {
    // The pad below is put on this layer; it is the image a drag is expected to pass through.
    Engine::LayerMask::SetLayerName(7, "OverUI");
    staticData->configs->CameraLookConfig = std::make_shared<CameraLookConfig>();
    look = std::make_shared<AdaptiveCameraLookService>(staticData, settings, InputKeyMap::Default());
    canvas = MakeCanvas();
    MakeImage("Button", {0, 0}, {100, 100}, 0);
    MakeImage("Pad", {1000, 0}, {200, 200}, 7);
    MakeImage("PadCover", {1000, 0}, {50, 50}, 0);  // over the pad, blocking on its own
    Engine::UI::EventSystem::EnsureExists();
  }

  // Kept out of the constructor so that a test can first change the config or the sensitivity.
  void Start() { look->Initialize(); }
  // A frame and then the look update, as the orbit camera makes it.
  void Frame() {
    runtime.Step();
    look->UpdateInput();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  Engine::GameObject* MakeCanvas() {
    Engine::GameObject* go = Engine::GameObject::Create("Canvas");
    go->AddComponent<Engine::UI::Canvas>();
    go->AddComponent<Engine::UI::GraphicRaycaster>();
    return go;
  }
  void MakeImage(const std::string& name, Vector2 position, Vector2 size, int layer) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->SetLayer(layer);
    go->GetTransform()->SetParent(canvas->GetTransform(), false);
    auto* rt = Engine::UI::RectTransform::Ensure(go);
    // With anchors and pivot in the lower corner, `position` is that corner of the image: the pad
    // spans 1000 to 1200 in x and 0 to 200 in y.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    go->AddComponent<Engine::UI::Image>();
    Engine::UI::Canvas::ForceUpdateCanvases();
  }
  // Presses the left button at `from` and moves it by `step` for `frames` frames.
  void MouseDrag(Vector2 from, Vector2 step, int frames) {
    // The pointer gets a frame to arrive before the press, so the jump to `from` is not part of
    // the drag and the press lands on whatever lies there.
    script.MouseMove(from);
    Frame();
    script.MouseDown(0);
    Frame();
    // The button is still held when this ends: the delta left to read is one `step`, and the
    // caller releases.
    for (int i = 0; i < frames; ++i) {
      from += step;
      script.MouseMove(from);
      Frame();
    }
  }

  Engine::Runtime runtime;
  // Members are initialised in declaration order, so `runtime` has to stand above this line to
  // exist when the input system is asked for.
  Engine::ScriptedInput& script = Engine::InputSystem::Current().Scripted();
  std::shared_ptr<FakeSettings> settings = std::make_shared<FakeSettings>();
  std::shared_ptr<FakeStaticData> staticData = std::make_shared<FakeStaticData>();
  std::shared_ptr<AdaptiveCameraLookService> look;
  Engine::GameObject* canvas = nullptr;
};

// Each row drags with a new setting that reaches the running sources through the settings event.
TEST_F(CameraLookTest, AMouseDragTurnsByItsMovementScaledByTheClampedSensitivity) {
  struct Case {
    float setting, applied;
  };
  // clang-format off
  const Case cases[] = {
      {1.0f,  1.0f},
      {0.5f,  0.5f},
      {1.5f,  1.0f},   // above the range acts as 1
      {-1.0f, 0.0f},   // below it stops the camera
  };
  // clang-format on
  Start();
  for (const Case& c : cases) {
    settings->SetSensitivity(c.setting);
    MouseDrag({600, 300}, {10, -4}, 2);
    // Dragging does not depend on the sensitivity: the -1 row still reports a drag, though its
    // delta is zero.
    EXPECT_TRUE(look->IsDragging()) << c.setting;
    EXPECT_FALSE(look->TouchIsActive());
    // Two steps were made, but the delta covers the last frame alone: at 0.5 a step of (10, -4)
    // gives (5, -2), and the speed of 500 becomes 250.
    EXPECT_NEAR(look->LookDelta().x, 10 * c.applied, 1e-4f) << c.setting;
    EXPECT_NEAR(look->LookDelta().y, -4 * c.applied, 1e-4f) << c.setting;
    EXPECT_NEAR(look->RotationSpeed(), 500 * c.applied, 1e-3f) << c.setting;
    Frame();  // held still
    EXPECT_EQ(look->LookDelta(), Vector2(0, 0));
    script.MouseUp(0);
    Frame();
    EXPECT_FALSE(look->IsDragging());
  }
  look->Dispose();
  settings->SetSensitivity(0.25f);  // no longer heard
  // The last row left a sensitivity of 0 in the sources. Had 0.25 been heard after Dispose, this
  // drag would read 2.5.
  MouseDrag({600, 300}, {10, 0}, 1);
  EXPECT_NEAR(look->LookDelta().x, 0.0f, 1e-4f);
}

TEST_F(CameraLookTest, AMousePressOnBlockingUiStartsNoDragButOnePassingDragsThroughDoes) {
  struct Case {
    Vector2 press;
    bool drags;
  };
  // clang-format off
  const Case cases[] = {
      {{50, 50},     false},  // the button
      {{1100, 150},  true},   // the pass-through pad
      {{1020, 20},   true},   // the pad with a blocking cover over it
      {{600, 300},   true},   // no UI
  };
  // clang-format on
  Start();
  for (const Case& c : cases) {
    // The small step keeps the pointer over the same images: from (1020, 20) it goes to (1025,
    // 25), still on the cover, so that row shows the pad letting the drag through from underneath.
    MouseDrag(c.press, {5, 5}, 1);
    EXPECT_EQ(look->IsDragging(), c.drags) << c.press.x << "," << c.press.y;
    EXPECT_EQ(look->LookDelta() != Vector2(0, 0), c.drags) << c.press.x << "," << c.press.y;
    script.MouseUp(0);
    Frame();
  }
}

TEST_F(CameraLookTest, TheConfigSetsSpeedAndInversion) {
  // Speed 250 with x inverted and y not: a drag of (10, 4) reads as (-10, 4). The speed shows up
  // in RotationSpeed and does not scale the mouse delta.
  staticData->configs->CameraLookConfig->Standalone = {250.0f, true, false};
  Start();
  MouseDrag({600, 300}, {10, 4}, 1);
  EXPECT_NEAR(look->LookDelta().x, -10, 1e-4f);
  EXPECT_NEAR(look->LookDelta().y, 4, 1e-4f);
  EXPECT_NEAR(look->RotationSpeed(), 250, 1e-3f);
}

TEST_F(CameraLookTest, AGamepadStickTurnsAtTheKeyMapsRate) {
  Start();
  script.GamepadStick("rightStick", {0.5f, 0});
  Frames(2);
  EXPECT_TRUE(look->IsDragging());
  // A stick gives a rate, not a distance: half of 600 is 300 a second, which in a frame of 0.02 s
  // would be 6. Multiplying by the frame time keeps the turn independent of the frame rate.
  EXPECT_NEAR(look->LookDelta().x, 0.5f * 600 * runtime.Options().frameDelta, 1e-3f);
  script.GamepadStick("rightStick", {0.1f, 0});  // inside the dead zone
  Frames(2);
  EXPECT_FALSE(look->IsDragging());
  EXPECT_EQ(look->LookDelta(), Vector2(0, 0));
}

TEST_F(CameraLookTest, AFingerOnADesktopTakesOverTheLookWhileItDrags) {
  Start();
  // The finger takes half a second for its 100 px, so after three frames it is still on its way.
  script.Drag({600, 300}, {700, 300}, 0.5f);
  Frames(3);
  EXPECT_TRUE(look->TouchIsActive());
  EXPECT_TRUE(look->IsDragging());
  EXPECT_GT(look->LookDelta().x, 1.0f);
  while (script.Busy()) Frame();
  // UpdateInput also picks touch for a leftover touch delta, so the mouse returns once the finger
  // is up and its last movement has passed.
  Frames(2);
  EXPECT_FALSE(look->TouchIsActive());  // the mouse serves again
  EXPECT_FALSE(look->IsDragging());
}

TEST_F(CameraLookTest, TouchesTurnByTheLastFreeFingerOutsideTheDeadZone) {
  Engine::InputSystem& input = Engine::InputSystem::Current();
  // Set before Start and without an event; Initialize applies it to the sources.
  settings->sensitivity = 0.5f;
  Start();
  input.QueueTouch(1, Engine::TouchAction::Down, {50, 50});  // on the button: blocked until lifted
  input.QueueTouch(2, Engine::TouchAction::Down, {400, 300});
  input.QueueTouch(3, Engine::TouchAction::Down, {800, 300});
  Frame();
  input.QueueTouch(1, Engine::TouchAction::Move, {300, 50});  // slid off the button
  input.QueueTouch(2, Engine::TouchAction::Move, {410, 300});
  input.QueueTouch(3, Engine::TouchAction::Move, {800, 320});
  Frame();
  // Finger 3 moved 20 px in y, halved to 10. Finger 2 would have shown as 5 in x and the blocked
  // finger 1 as 125, so a zero here rules out both.
  EXPECT_NEAR(look->LookDelta().x, 0.0f, 1e-4f);
  EXPECT_NEAR(look->LookDelta().y, 10.0f, 1e-4f);  // the last finger, scaled by 0.5

  input.QueueTouch(3, Engine::TouchAction::Up, {800, 320});
  input.QueueTouch(2, Engine::TouchAction::Move, {410.04f, 300});  // inside the 0.05 px dead zone
  input.QueueTouch(1, Engine::TouchAction::Move, {400, 50});
  Frame();
  // With finger 3 lifted, finger 2 is the last free one. Its 0.04 px is too small to turn the
  // camera but the drag goes on, and the 100 px of the blocked finger 1 still count for nothing.
  EXPECT_TRUE(look->IsDragging());
  EXPECT_EQ(look->LookDelta(), Vector2(0, 0));
}

// The same canvas and fakes, with the runtime reporting Android.
class PhoneCameraLookTest : public CameraLookTest {
 protected:
  PhoneCameraLookTest() : CameraLookTest(Desktop(Engine::RuntimePlatform::Android)) {}
};

TEST_F(PhoneCameraLookTest, OnAPhoneTouchServesEvenAtRest) {
  Start();
  Frame();
  EXPECT_TRUE(look->TouchIsActive());
  // On a desktop this drag would turn by 10; here the mouse source is not the one that answers.
  MouseDrag({600, 300}, {10, 0}, 1);
  EXPECT_EQ(look->LookDelta(), Vector2(0, 0));
}

TEST(CameraLookConfigData, AConfigFileSetsEachPartAndLeavesOutTheRest) {
  Engine::Testing::TestWorld world;
  world.WriteData("resources/Look.json", R"({"type": "CameraLookConfig",
      "Standalone": {"Speed": 300, "InvertY": true}, "Mobile": {"Deadzone": 2, "InvertX": true}})");
  auto config = Engine::Resources::Load<CameraLookConfig>("Look");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->Standalone.Speed, 300);
  // InvertX here and the mobile Speed below are absent from the JSON and keep their defaults,
  // false and 500.
  EXPECT_FALSE(config->Standalone.InvertX);
  EXPECT_TRUE(config->Standalone.InvertY);
  EXPECT_EQ(config->Mobile.Speed, 500);
  EXPECT_EQ(config->Mobile.Deadzone, 2);
  EXPECT_TRUE(config->Mobile.InvertX);
}

TEST(CameraLookConfigData, TheGameStartsTheLookServiceWithTheShippedConfig) {
  Game::Testing::ShellTestWorld game;
  game.Start();
  auto staticData = game.Resolve<IStaticDataService>();
  ASSERT_TRUE(staticData->Configs() && staticData->Configs()->CameraLookConfig);
  EXPECT_EQ(staticData->Configs()->CameraLookConfig->Mobile.Deadzone, 0.05f);
  // The shipped speed scaled by a new player's sensitivity, 0.5.
  EXPECT_EQ(game.Resolve<ICameraLookService>()->RotationSpeed(), 250);
  // The default speed of 500 would give 250 as well, so the speed alone proves little. Initialize
  // names the config in the error it logs when it falls back to defaults, and a log without that
  // name shows it did not.
  EXPECT_FALSE(game.log.Contains("CameraLookConfig"));
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure
