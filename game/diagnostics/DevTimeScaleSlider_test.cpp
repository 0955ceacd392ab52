/*
 * Drives the slider component in a test world and checks the scale it sets, the label it writes
 * and how a pause blocks it. The fixture wires slider, label and blocker while the component's
 * object is inactive, so that OnEnable finds its references in place. The label's cutting is
 * tested without the fixture, through the static ScaleText.
 */
#include "game/diagnostics/DevTimeScaleSlider.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/PauseManager.h"

namespace DevTools {
namespace {

class DevTimeScaleSliderTest : public ::testing::Test {
 protected:
  DevTimeScaleSliderTest() {
    Engine::GameObject* row = Engine::GameObject::Create("TimeScale");
    row->SetActive(false);
    slider = Engine::GameObject::Create("Slider")->AddComponent<Engine::UI::Slider>();
    text = Engine::GameObject::Create("Value")->AddComponent<Engine::UI::Text>();
    blocker = Engine::GameObject::Create("Blocker");
    blocker->SetActive(false);
    timeScale = row->AddComponent<DevTimeScaleSlider>();
    timeScale->SetUp(slider, text, blocker);
    row->SetActive(true);
    world.runtime().RunFrames(1);
  }
  // Tests change the scale through a static call, so it goes back to 1 for whatever runs next.
  ~DevTimeScaleSliderTest() override { Engine::Time::SetTimeScale(1); }

  Engine::Testing::TestWorld world;
  Engine::UI::Slider* slider = nullptr;
  Engine::UI::Text* text = nullptr;
  Engine::GameObject* blocker = nullptr;
  DevTimeScaleSlider* timeScale = nullptr;
};

TEST_F(DevTimeScaleSliderTest, TheSliderStepsAQuarterUpToThreeAndShowsTheScale) {
  // 3 / 0.25 gives the maximum of 12, and a scale of 1 / 0.25 puts the slider on 4.
  EXPECT_FLOAT_EQ(slider->MaxValue(), 12);
  EXPECT_FLOAT_EQ(slider->Value(), 4) << "starts at the current scale, 1";
  EXPECT_EQ(text->GetText(), "1");
  // clang-format off
  const struct Row { float value, scale; const char* shown; } rows[] = {
      {5, 1.25f, "1.25"}, {12, 3, "3"}, {1, 0.25f, "0.25"}, {0, 0, "0"},
  };
  // clang-format on
  for (const Row& row : rows) {
    // SetValue notifies, so each row passes through OnValueChanged: 5 * 0.25 = 1.25.
    slider->SetValue(row.value);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), row.scale) << row.value;
    EXPECT_EQ(text->GetText(), row.shown) << row.value;
  }
}

TEST_F(DevTimeScaleSliderTest, WhileThePauseHoldsTheSliderIsBlocked) {
  ORBEX::PauseManager::SetPause(true);
  // The pause is polled in Update, so a frame has to run after each change before slider and
  // blocker show it.
  world.runtime().RunFrames(1);
  EXPECT_FALSE(slider->IsInteractable());
  EXPECT_TRUE(blocker->ActiveSelf());
  ORBEX::PauseManager::SetPause(false);
  world.runtime().RunFrames(1);
  EXPECT_TRUE(slider->IsInteractable());
  EXPECT_FALSE(blocker->ActiveSelf());
}

// The rows tell cutting from rounding: 1.256 would round to 1.26 and 2.999 to 3.
TEST(DevTimeScaleSliderText, TheLabelCutsToTwoDecimals) {
  // clang-format off
  const struct Row { float scale; const char* shown; } rows[] = {{1.256f, "1.25"}, {0.5f, "0.5"}, {2.999f, "2.99"}};
  // clang-format on
  for (const Row& row : rows) EXPECT_EQ(DevTimeScaleSlider::ScaleText(row.scale), row.shown);
}

}  // namespace
}  // namespace DevTools
