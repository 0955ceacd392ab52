#include "game/shell/UITutorial.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/FingerTapAnimation.h"

namespace Game::Scripts::UI {
namespace {

// The joystick area with the tutorial and its hint, whose finger image taps.
class FingerHint : public ::testing::Test {
 protected:
  static Engine::RuntimeOptions Options() {
    Engine::RuntimeOptions options;
    options.frameDelta = 0.05f;  // s: taps of round frame counts
    return options;
  }
  void SetUp() override {
    hint = Engine::GameObject::Create("FingerHint");
    hint->SetActive(false);
    Engine::GameObject* finger = Engine::GameObject::Create("Finger");
    finger->GetTransform()->SetParent(hint->GetTransform());
    image = finger->AddComponent<Engine::UI::Image>();
    Engine::UI::RectTransform::Ensure(finger)->SetAnchoredPosition({40, 60});
    animation = hint->AddComponent<FingerTapAnimation>();
    animation->SetFingerImage(image);
    tutorial = Engine::GameObject::Create("Joystick")->AddComponent<UITutorial>();
    tutorial->SetFingerHint(hint);
    world.runtime().Step();  // its start
  }
  void Drag() { tutorial->OnDrag(pointer); }
  void Release() { tutorial->OnPointerUp(pointer); }
  void Run(float seconds) { world.runtime().RunFor(seconds); }
  bool Shown() const { return hint->ActiveSelf(); }
  Engine::Vector2 FingerAt() const {
    return Engine::UI::RectTransform::Ensure(image->GetGameObject())->AnchoredPosition();
  }

  Engine::Testing::TestWorld world{Options()};
  Engine::UI::PointerEventData pointer;
  Engine::GameObject* hint = nullptr;
  Engine::UI::Image* image = nullptr;
  FingerTapAnimation* animation = nullptr;
  UITutorial* tutorial = nullptr;
};

TEST_F(FingerHint, ShownAtStartHiddenByADragAndBackTenSecondsAfterARelease) {
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(tutorial->TutorialShown());
  Drag();
  EXPECT_FALSE(Shown());
  Release();
  Run(9.9f);
  EXPECT_FALSE(Shown());
  Run(0.2f);
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(tutorial->TutorialShown());  // shown again without marking it
  Drag();
  EXPECT_FALSE(Shown());
}

TEST_F(FingerHint, ANewDragWithinTheWaitDoesNotStopTheHintAndALaterReleaseRestartsIt) {
  Drag();
  Release();
  Run(4);
  Drag();  // moving again before the 10 s end
  Run(6.1f);
  EXPECT_TRUE(Shown());
  Drag();  // the next drag event hides it
  EXPECT_FALSE(Shown());

  Release();
  Run(5);
  Release();  // a second release waits its own 10 s
  Run(5.1f);
  EXPECT_FALSE(Shown());
  Run(5);
  EXPECT_TRUE(Shown());
}

TEST_F(FingerHint, TheFingerTapsOnceEveryThreeQuartersOfASecondWhileShown) {
  EXPECT_FLOAT_EQ(animation->TapSeconds(), 0.75f);
  const Engine::Vector2 pressed{40, 45};
  std::vector<int> pressedFrames;
  for (int frame = 0; frame < 60; ++frame) {
    world.runtime().Step();
    if (glm::distance(FingerAt(), pressed) < 1e-3f && (pressedFrames.empty() || frame - pressedFrames.back() > 2))
      pressedFrames.push_back(frame);
  }
  ASSERT_GE(pressedFrames.size(), 3u);
  for (std::size_t i = 1; i < pressedFrames.size(); ++i)
    EXPECT_EQ(pressedFrames[i] - pressedFrames[i - 1], 15) << "0.75 s at 0.05 s a frame";
  EXPECT_NEAR(image->GetTransform()->LocalScale().x, 0.9f, 0.11f);

  Drag();
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_EQ(FingerAt(), Engine::Vector2(40, 60));  // back at rest for the next show
  EXPECT_EQ(image->GetTransform()->LocalScale(), Engine::Vector3(1, 1, 1));
}

}  // namespace
}  // namespace Game::Scripts::UI
