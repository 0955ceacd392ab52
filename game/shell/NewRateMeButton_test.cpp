/*
 * These tests drive the shipped rating panel inside a real runtime, with a scripted bridge in
 * place of the Android review classes. Open builds a new runtime on an empty profile and shows the
 * panel; Tap and Confirm then act as the player, and the helpers read the result back from the
 * panel's objects. The first test covers the button's waiting state, the second the threshold
 * between closing by confirm and closing at once, including what is counted and launched.
 */
#include "game/shell/NewRateMeButton.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/sdk/JavaBridge.h"
#include "engine/sdk/JavaPlugins.h"
#include "engine/sdk/ReviewManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/logic/ScriptedReviewBridge.h"
#include "framework/rateme/RateMeModule.h"
#include "game/shell/NewRateMeStar.h"
#include "game/shell/RateAppService.h"

namespace Game::Scripts::CustomSettings {
namespace {

namespace fs = std::filesystem;
using RateMePlugin::RateMeModule;

using ORBEX::Testing::ScriptedReviewBridge;

// The game's rating panel as it ships, opened the way the game's prompts open it.
class RatingPanel : public ::testing::Test {
 protected:
  RatingPanel() { Open(); }
  // A fresh profile and the panel shown.
  void Open() {
    // The old runtime goes before its profile directory is deleted, so it cannot write there
    // afterwards. The error_code overload keeps a missing directory from throwing on the first
    // call.
    runtime.reset();
    std::error_code ec;
    fs::remove_all(profile, ec);
    Engine::RuntimeOptions options;
    options.application.platform = Engine::RuntimePlatform::Android;
    options.application.dataDir = std::string(TC_SOURCE_DIR) + "/data";
    options.application.profileDir = profile.string();
    runtime = std::make_unique<Engine::Runtime>(options);
    bridge = std::make_shared<ScriptedReviewBridge>();
    // The bridge is registered after the runtime is made and before its first step, so it is in
    // place by the time the dialogue opens.
    Engine::Sdk::JavaBridge::RegisterClass(Engine::Sdk::kReviewBridgeClass, bridge);
    runtime->Step();
    EXPECT_TRUE(RateMeModule::ShowDialogue(true, true, false));
    runtime->Step();
  }
  ~RatingPanel() override {
    runtime.reset();
    std::error_code ec;
    fs::remove_all(profile, ec);
  }
  // A path that does not exist gives null, but the helpers below use the result unchecked, so
  // renaming an object in the panel's data means changing its path here.
  Engine::GameObject* Find(const std::string& path) const {
    Engine::Transform* found = RateMeModule::rate_me_panel()->GetTransform()->Find(path);
    return found ? found->GetGameObject() : nullptr;
  }
  NewRateMeStar* Star(int number) const {
    return Find("Panel/Window/Stars/Star" + std::to_string(number))->GetComponent<NewRateMeStar>();
  }
  NewRateMeButton* Confirm() const { return Find("Panel/Window/Rate")->GetComponent<NewRateMeButton>(); }
  bool ConfirmUsable() const { return Find("Panel/Window/Rate")->GetComponent<Engine::UI::Button>()->IsInteractable(); }
  float CheckShade() const { return Find("Panel/Window/Rate/Check")->GetComponent<Engine::UI::Image>()->GetColor().r; }
  // What a tap on the star does.
  void Tap(int number) {
    // The tap is raised through the static star event with the star's own sign and x position, so
    // the lighting of the stars to its left runs without any simulated touch.
    NewRateMeStar* star = Star(number);
    RateMePlugin::StarScript::OnStarClicked().Invoke(star->positive, star->GetTransform()->Position().x);
  }
  bool PanelUp() const { return RateMeModule::rate_me_panel()->ActiveSelf(); }

  // The process id and the test name keep test processes that run side by side out of each other's
  // profiles.
  fs::path profile = fs::temp_directory_path() / ("ratingpanel-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  Engine::Testing::LogCapture log;
  std::unique_ptr<Engine::Runtime> runtime;
  std::shared_ptr<ScriptedReviewBridge> bridge;
};

// Tapping the second star must light stars 1 and 2 and leave 3 dark, enable the button and raise
// the checkmark's red channel from 0.5 to 1.
TEST_F(RatingPanel, TheConfirmButtonWaitsForAStarAndLightsItsCheckmark) {
  EXPECT_FALSE(ConfirmUsable());
  EXPECT_FLOAT_EQ(CheckShade(), 0.5f);
  for (int star = 1; star <= 5; ++star) EXPECT_FALSE(Star(star)->IsActive()) << "star " << star << " starts unlit";
  Tap(2);
  EXPECT_TRUE(ConfirmUsable());
  EXPECT_FLOAT_EQ(CheckShade(), 1.0f);
  EXPECT_EQ(Confirm()->ActiveStars(), 2);
  EXPECT_TRUE(Star(1)->IsActive());
  EXPECT_FALSE(Star(3)->IsActive());
}

// Rows 3 and 4 sit on either side of kStarsForReview: three stars leave the panel up until the
// confirm, four close it by the tap alone.
TEST_F(RatingPanel, FourOrMoreStarsAskTheStoreForOneReviewAndCloseTheRestOnlyCloseOnConfirm) {
  struct Case {
    int star;
    bool confirm;       // then the confirm button
    bool closedAtOnce;  // by the tap alone
    int reviews;        // store review sheets launched
    const char* countKey;
  };
  // clang-format off
  const Case cases[] = {
      {2, true,  false, 0, RateMeModule::prefCloseCountKey},
      {3, true,  false, 0, RateMeModule::prefCloseCountKey},
      {4, false, true,  1, RateMeModule::prefPositiveCountKey},
      {5, false, true,  1, RateMeModule::prefPositiveCountKey},
      {5, true,  true,  1, RateMeModule::prefPositiveCountKey},  // a confirm after the close asks nothing more
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE("star " + std::to_string(c.star) + (c.confirm ? " then confirm" : ""));
    Open();
    // The launch count is read as a difference, so launches made by earlier rows do not matter.
    const int launchesBefore = Engine::Sdk::ReviewManager::LaunchCount();

    Tap(c.star);
    runtime->RunFor(5);  // the store review's flow runs out
    if (c.closedAtOnce) {
      // Closed with a positive star: the module keeps the dialog until the framework's review answers.
      EXPECT_TRUE(RateMeModule::IsReviewPending());
      // The panel stays up while the review is pending, so the scripted answer has to arrive
      // before its closing can be checked.
      bridge->Answer("onComplete");
      runtime->RunFrames(3);
      EXPECT_FALSE(PanelUp());
    } else {
      EXPECT_TRUE(PanelUp());
    }
    if (c.confirm) {
      // OnClick is called on the component itself, so it runs even when the panel is already
      // closed. In the last row _answered is still set from the tap, since only OnEnable clears
      // it, and the call returns at once.
      Confirm()->OnClick();
      runtime->RunFrames(3);
      EXPECT_FALSE(PanelUp());
    }
    EXPECT_EQ(Engine::Sdk::ReviewManager::LaunchCount() - launchesBefore, c.reviews);
    EXPECT_EQ(Game::Scripts::RateAppService::IsReviewShown(), c.reviews > 0);
    // Open emptied the profile, so exactly 1 means this row was counted once; in the last row it
    // also shows that the extra confirm added nothing.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(c.countKey, 0), 1) << c.countKey;
  }
}

}  // namespace
}  // namespace Game::Scripts::CustomSettings
