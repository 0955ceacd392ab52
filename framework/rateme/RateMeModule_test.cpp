/*
 * Drives the rate-me module through its static functions on a scratch data folder, with a scripted
 * bridge in place of the store review. The fixture can end a run and start another on the same
 * profile, which shows what survives in the preferences. Answer plays a whole dialog, including
 * the review's reply, while the timing tests step the runtime themselves. The last test goes
 * through an offer class instead and follows the dialog from the offer's side.
 */
#include "framework/rateme/RateMeModule.h"

#include "framework/rateme/RataMeBaseOffer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/sdk/JavaBridge.h"
#include "engine/sdk/JavaPlugins.h"
#include "engine/testing/ScratchFolder.h"
#include "engine/testing/TestWorld.h"
#include "framework/logic/ScriptedReviewBridge.h"

namespace {

namespace fs = std::filesystem;
using RateMePlugin::RateMeModule;
using State = RateMeModule::DialogState;

using ORBEX::Testing::ScriptedReviewBridge;

// An object without components is enough, since the tests call the module's handlers directly
// instead of tapping stars and buttons.
constexpr const char* kCanvas = R"({"objects": [{"name": "RateMeCanvas", "components": []}]})";

// Runs of the game on one profile, so the counts carry from one run to the next.
class RateMeTest : public ::testing::Test {
 protected:
  RateMeTest() {
    fs::create_directories(root / "data" / "resources" / "RateMeModuleRes");
    std::ofstream(root / "data" / "resources" / "RateMeModuleRes" / "RateMeCanvas.json") << kCanvas;
    std::ofstream(root / "data" / "resources" / "RateMeModuleRes" / "RateMeText.txt")
        << "English Rate us!\nRussian Оцените нас!\n";
    NewRun();
  }
  // Ends the runtime explicitly, while the fixture still holds the bridge; as the later member,
  // bridge would otherwise be released first.
  ~RateMeTest() override { runtime.reset(); }
  void NewRun(Engine::RuntimePlatform platform = Engine::RuntimePlatform::Android) {
    if (runtime) runtime->RunFrames(2);  // the counts are saved on the next frame
    // The old runtime has to go before the new one is built; a plain assignment would construct
    // the second while the first is still alive.
    runtime.reset();
    Engine::RuntimeOptions options;
    options.application.platform = platform;
    options.application.dataDir = (root / "data").string();
    options.application.profileDir = (root / "profile").string();
    runtime = std::make_unique<Engine::Runtime>(options);
    // Each run gets a fresh bridge, so its listeners count only the reviews of that run.
    bridge = std::make_shared<ScriptedReviewBridge>();
    Engine::Sdk::JavaBridge::RegisterClass(Engine::Sdk::kReviewBridgeClass, bridge);
    runtime->Step();
  }
  // Shows the dialog and answers it; "+"/"-" a positive or negative star, "rate", "close".
  void Answer(const std::vector<std::string>& inputs) {
    // Skips the internal checks, so an answer can be given right after another one without waiting
    // out the interval.
    ASSERT_TRUE(RateMeModule::ShowDialogue(true, true, false));
    for (const auto& input : inputs) {
      if (input == "+") RateMeModule::OnRateStarClicked(true, 0);
      else if (input == "-") RateMeModule::OnRateStarClicked(false, 0);
      else if (input == "rate") RateMeModule::OnRateButtonClicked();
      else if (input == "close") RateMeModule::OnDialogClosed();
      runtime->Step();
    }
    // Only a positive rating leaves a review pending; negative ratings and closes have already
    // finished by this point.
    if (RateMeModule::IsReviewPending()) {
      bridge->Answer("onComplete");
      runtime->RunFrames(2);
    }
  }
  // Looks 1000 s ahead, well past the 60 s interval, so the counts decide the result as long as
  // the network is there.
  bool MayShowLater() { return RateMeModule::CanShow(static_cast<float>(Engine::Time::GameTime()) + 1000); }

  // Declared before root, which refers to the path inside it.
  Engine::Testing::ScratchFolder scratch{"rateme-"};
  const fs::path& root = scratch.Path();
  Engine::Testing::LogCapture log;
  std::unique_ptr<Engine::Runtime> runtime;
  std::shared_ptr<ScriptedReviewBridge> bridge;
};

// Each row repeats its inputs up to the limit and expects the dialog to be allowed before every
// answer and refused afterwards. For two negative ratings the checks see 0 < 2, then 1 < 2, then 2
// < 2, which fails.
TEST_F(RateMeTest, TheCountsLimitTheDialogAcrossRuns) {
  // clang-format off
  const struct { const char* what; std::vector<std::string> inputs; int answers; int closed, negative, positive; } rows[] = {
    {"one positive rating", {"+", "rate"}, 1, 0, 0, 1},
    {"two negative ratings", {"-", "rate"}, 2, 0, 2, 0},
    {"three closes", {"close"}, 3, 3, 0, 0},
    {"a negative star then close is a close", {"-", "close"}, 3, 3, 0, 0},
    {"a positive star then close is a positive rating", {"+", "close"}, 1, 0, 0, 1},
  };
  // clang-format on
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Wipes the previous row's counts; the new run then reads zeros from the preferences.
    Engine::PlayerPrefs::DeleteAll();
    NewRun();
    for (int answer = 1; answer <= row.answers; ++answer) {
      EXPECT_TRUE(MayShowLater()) << "before answer " << answer;
      Answer(row.inputs);
      EXPECT_FALSE(RateMeModule::IsVisible());
      // Restarting after each answer means that the next check and the final counts come from the
      // store, not from memory.
      NewRun();
    }
    EXPECT_FALSE(MayShowLater());
    EXPECT_EQ(RateMeModule::countOfCloseDialog(), row.closed);
    EXPECT_EQ(RateMeModule::countOfNegativeReview(), row.negative);
    EXPECT_EQ(RateMeModule::countOfPositiveReview(), row.positive);
    EXPECT_FALSE(RateMeModule::ShowDialogue(true, false, false));
    EXPECT_TRUE(RateMeModule::ShowDialogue(true, true, false)) << "the game's trigger skips the checks";
    RateMeModule::ShowDialogue(false, false, false);
  }
}

TEST_F(RateMeTest, AHiddenDialogWaitsItsIntervalAndNeedsTheNetwork) {
  // Puts the game clock at about 100 s, so hiding the dialog now sets the next show to about 160
  // s. The two times checked below lie just on either side of it.
  runtime->RunFor(100);
  ASSERT_TRUE(RateMeModule::ShowDialogue(true, false, false));
  EXPECT_TRUE(RateMeModule::rate_me_panel()->ActiveSelf());
  RateMeModule::ShowDialogue(false, false, false);
  EXPECT_FALSE(RateMeModule::rate_me_panel()->ActiveSelf());
  EXPECT_FALSE(RateMeModule::CanShow(159.9f));
  EXPECT_TRUE(RateMeModule::CanShow(160.1f));
  // Repeats the time that was just accepted, so only the lost network can explain the refusal.
  Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
  EXPECT_FALSE(RateMeModule::CanShow(160.1f));
  NewRun(Engine::RuntimePlatform::LinuxPlayer);
  // The platform check sits in SetDialogueState, so even a call that skips the internal checks is
  // refused.
  EXPECT_FALSE(RateMeModule::ShowDialogue(true, true, false)) << "only phones and the editor show it";
}

TEST_F(RateMeTest, APositiveStarRatesByItselfAfterASecondOfRealTime) {
  ASSERT_TRUE(RateMeModule::ShowDialogue(true, true, false));
  RateMeModule::OnRateStarClicked(true, 0);
  // The automatic rating is due after 1.0 s: 0.9 s is too early, and the further 0.2 s passes it.
  runtime->RunFor(0.9f);
  EXPECT_EQ(RateMeModule::countOfPositiveReview(), 0);
  runtime->RunFor(0.2f);
  EXPECT_EQ(RateMeModule::countOfPositiveReview(), 1);
  // One listener on the bridge means that exactly one review was started.
  EXPECT_EQ(bridge->listeners.size(), 1u);
  EXPECT_TRUE(RateMeModule::IsVisible()) << "the dialog stays until the review reports back";
  bool closedPositive = false;
  // Kept in a local variable so that the handler lives until the review has reported back.
  auto onClose = ORBEX::SafeEvent<void(bool)>::Handler([&](bool positive) { closedPositive = positive; });
  RateMeModule::OnCloseDialogue().Add(onClose);
  bridge->Answer("onComplete");
  runtime->RunFrames(2);
  EXPECT_FALSE(RateMeModule::IsVisible());
  EXPECT_TRUE(closedPositive);
}

// Taps that arrive while the review sheet is coming up neither count nor start more reviews.
TEST_F(RateMeTest, InputWhileAReviewIsPendingIsIgnored) {
  ASSERT_TRUE(RateMeModule::ShowDialogue(true, true, false));
  RateMeModule::OnRateStarClicked(true, 0);
  // Rating by hand right after the star also cancels the automatic rating, which the longer wait
  // below confirms.
  RateMeModule::OnRateButtonClicked();
  ASSERT_TRUE(RateMeModule::IsReviewPending());
  RateMeModule::OnRateButtonClicked();
  RateMeModule::OnDialogClosed();
  RateMeModule::OnRateStarClicked(true, 0);
  runtime->RunFor(1.5f);  // the star's automatic rate would fire here
  EXPECT_EQ(RateMeModule::countOfPositiveReview(), 1);
  EXPECT_EQ(RateMeModule::countOfCloseDialog(), 0);
  EXPECT_EQ(bridge->listeners.size(), 1u);
  bridge->Answer("onComplete");
  runtime->RunFrames(2);
  EXPECT_FALSE(RateMeModule::IsReviewPending());
  EXPECT_FALSE(RateMeModule::IsVisible());
}

TEST_F(RateMeTest, TheTextComesFromItsResourceAndAMissingOneIsLogged) {
  // The expected text is the English line of the file without the language name and the space
  // after it.
  EXPECT_EQ(RateMeModule::GetLocalisedText("orbex_rateme_dialogue"), "Rate us!");
  fs::remove(root / "data" / "resources" / "RateMeModuleRes" / "RateMeText.txt");
  NewRun();
  // Created after the restart, so the message is looked for only in what the lookup below logs.
  Engine::Testing::LogCapture runLog;
  EXPECT_EQ(RateMeModule::GetLocalisedText("orbex_rateme_dialogue"), "");
  EXPECT_TRUE(runLog.Contains("RateMeText not found in Resources/RateMeModuleRes/ directory."));
}

}  // namespace

namespace {

// An offer from the first scene to a rate-me scene.
class MenuRateMeOffer : public RateMePlugin::RataMeBaseOffer {
 public:
  std::string OfferScene() override { return "RateMeScene"; }
  std::set<std::string> ScenesList() override { return {"Menu"}; }
  int completions = 0;
  void OnComplete() override {
    ++completions;
    // Calls the base as well, so counting does not replace the offer's own completion.
    RataMeBaseOffer::OnComplete();
  }
};

TEST_F(RateMeTest, TheSceneOfferShowsTheDialogWithinItsLimitsAndCompletesWhenItCloses) {
  MenuRateMeOffer offer;
  EXPECT_TRUE(offer.CanBeShown("Menu"));
  // "Game" is not in ScenesList, so the offer does not apply there.
  EXPECT_FALSE(offer.CanBeShown("Game"));
  EXPECT_EQ(offer.OnShow("Menu"), ORBEX::OfferReply::ShownNoAds);
  EXPECT_EQ(RateMeModule::dialogState(), State::ShowWithScene);
  RateMeModule::OnDialogClosed();
  EXPECT_EQ(offer.completions, 1);
  EXPECT_FALSE(RateMeModule::IsVisible());
  RateMeModule::OnDialogClosed();  // a later close of another dialog is not this offer's
  EXPECT_EQ(offer.completions, 1);

  // The two direct OnDialogClosed calls above were counted too, so these two raise the closes from
  // 2 to 4, past the limit of 3.
  for (int close = 0; close < 2; ++close) Answer({"close"});
  Engine::Testing::LogCapture runLog;
  EXPECT_FALSE(offer.CanBeShown("Menu"));
  EXPECT_TRUE(runLog.Contains("Rate me dialogue display limits exceeded. Clear Player prefs to reset limits."));
}

}  // namespace
