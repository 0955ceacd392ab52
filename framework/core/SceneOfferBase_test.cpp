/*
 * Drives an offer built on SceneOfferBase, partly through whole transitions and partly by calling
 * its checks directly. The transition tests register the offer with the loader, switch scenes, and
 * then compare the current, suspended and previous scene names. The table tests vary one condition
 * per row and leave the offer unregistered. The interval test depends on game time, so it advances
 * the runtime to chosen moments after the completion.
 */
#include "framework/core/SceneOfferBase.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/core/SceneTransitionFixture.h"
#include "framework/core/TransitionHandler.h"

using namespace ORBEX;
using namespace ORBEX::SceneManagement;
using ORBEX::Testing::SceneTransitionFixture;

namespace {

// Redirects transitions out of MenuA to its own scene.
class RateOffer : public SceneOfferBase {
 public:
  int priority() const override { return 50; }
  bool type() const override { return true; }
  std::string OfferScene() override { return scene; }
  std::set<std::string> ScenesList() override { return scenes; }
  // The flag is protected in the base class, so the tests need this way in.
  void AllowOnSameScene() { allowOnSameScene = true; }
  std::string scene = "Rate";
  std::set<std::string> scenes{"MenuA"};
};

class SceneOfferBaseTest : public SceneTransitionFixture {
 protected:
  std::shared_ptr<RateOffer> offer = std::make_shared<RateOffer>();

  // The base SetUp() comes first: it writes the menu scenes and loads MenuA, where each test
  // starts. Without the extra Rate scene file the offer would count as empty and its redirect
  // would have nothing to load.
  void SetUp() override {
    SceneTransitionFixture::SetUp();
    world.WriteData("scenes/Rate.json", R"({"objects": [{"name": "RateView"}]})");
  }
  bool WaitForTransition() {
    return world.runtime().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5);
  }
  // Runs a whole transition; the scene it lands in.
  std::string Switch(const std::string& target) {
    SceneLoaderBase::SwitchToScene(target, 0.1f);
    // EXPECT rather than ASSERT, because ASSERT macros do not compile in a function that returns a
    // value.
    EXPECT_TRUE(WaitForTransition());
    return SceneLoaderBase::GetCurrentSceneName();
  }
  // Returns void so that ASSERT_TRUE can be used. A timeout ends only this helper; the calling
  // test continues and is marked as failed.
  void RunUntilGameTime(double time) {
    ASSERT_TRUE(world.runtime().RunUntil([time] { return Engine::Time::GameTime() >= time; }, 100));
  }
};

}  // namespace

TEST_F(SceneOfferBaseTest, ARedirectHoldsTheTargetUntilTheOfferCompletes) {
  SceneLoaderBase::AddOffer(offer);
  EXPECT_EQ(Switch("MenuB"), "Rate");
  EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "MenuB");
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "MenuA");

  // The redirected transition has ended by now, so completion takes the path without an active
  // transition: it starts a new switch to the suspended MenuB and writes the log line checked
  // next.
  offer->OnComplete();
  EXPECT_TRUE(log.Contains("Complete Offer and continue load: MenuB"));
  ASSERT_TRUE(WaitForTransition());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MenuB");
  // That check started in the offer's own scene: the scene before the offer is kept.
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "MenuA");
  EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "");
}

TEST_F(SceneOfferBaseTest, AfterCompletingTheOfferWaitsItsIntervalOfGameTime) {
  SceneLoaderBase::AddOffer(offer);
  ASSERT_EQ(Switch("MenuB"), "Rate");
  offer->OnComplete();
  const double completed = Engine::Time::GameTime();
  ASSERT_TRUE(WaitForTransition());
  // Going back is not redirected: MenuB is not in the offer's list, and the interval has only just
  // begun.
  ASSERT_EQ(Switch("MenuA"), "MenuA");

  RunUntilGameTime(completed + 59.8);
  EXPECT_EQ(Switch("MenuB"), "MenuB");  // asked about 60 s after completion: held back
  ASSERT_EQ(Switch("MenuA"), "MenuA");
  // The interval test is strict, but the offers are asked slightly after the switch starts. A
  // start at 65 s is therefore asked past the limit, just as the start at 59.8 s was asked near 60
  // s.
  RunUntilGameTime(completed + SceneOfferBase::default_interval);
  EXPECT_EQ(Switch("MenuB"), "Rate");
}

TEST_F(SceneOfferBaseTest, TryShowRedirectsOnlyBetweenOtherScenes) {
  struct Case {
    const char* current;
    const char* target;
    bool allowOnSameScene;
    OfferReply reply;
  };
  const Case cases[] = {
      {"MenuA", "MenuB", false, OfferReply::ShownNoAds},
      {"MenuA", "Rate", false, OfferReply::Skipped},  // a transition to the offer's scene is refused
      {"Rate", "MenuB", false, OfferReply::Skipped},
      {"MenuA", "MenuA", false, OfferReply::Skipped},
      {"MenuA", "MenuA", true, OfferReply::ShownNoAds},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.current) + " -> " + c.target);
    // A new offer for each row keeps an earlier row's allowOnSameScene from carrying over.
    auto tried = std::make_shared<RateOffer>();
    if (c.allowOnSameScene) tried->AllowOnSameScene();
    // TryShow() redirects by changing the loader's target, so a transition must be active for the
    // change to be visible in GetTargetSceneName().
    ASSERT_TRUE(SceneLoaderBase::SwitchToScene(c.target, 0.1f));
    EXPECT_EQ(tried->TryShow(c.current, c.target), c.reply);
    EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), c.reply == OfferReply::ShownNoAds ? "Rate" : c.target);
    // Ends this row's transition so that the next row starts its own.
    TransitionHandler::Stop();
  }
  // Only the second row aims at the offer's own scene. The other two skipped rows return without
  // logging an error.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
  EXPECT_TRUE(log.Contains("You can't call transition to Rate! You must configure offer handler in CustomSettings"));
}

TEST_F(SceneOfferBaseTest, AnOfferIsEmptyWithoutScenesOrWithAnOwnSceneThatCannotLoad) {
  struct Case {
    std::set<std::string> scenes;
    const char* scene;
    bool empty;
  };
  // Only the first row has both a listed scene and an own scene with a file behind it; every other
  // row breaks one of the two.
  const Case cases[] = {
      {{"MenuA"}, "Rate", false},   {{}, "Rate", true},
      {{"MenuA"}, "", true},        {{"MenuA"}, "None", true},
      {{"MenuA"}, "Missing", true}, {{"MenuA"}, "../scenes/Rate", true},  // a path is not a scene name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    RateOffer tested;
    tested.scenes = c.scenes;
    tested.scene = c.scene;
    EXPECT_EQ(tested.IsEmpty(), c.empty);
  }
}

TEST_F(SceneOfferBaseTest, ItCanBeShownOnlyOnlineFromAListedScene) {
  struct Case {
    Engine::NetworkReachability reachability;
    const char* current;
    bool shown;
  };
  // Both kinds of connection count as online. The last two rows each fail one condition: an
  // unlisted scene, then no network.
  const Case cases[] = {
      {Engine::NetworkReachability::ReachableViaLocalAreaNetwork, "MenuA", true},
      {Engine::NetworkReachability::ReachableViaCarrierDataNetwork, "MenuA", true},
      {Engine::NetworkReachability::ReachableViaLocalAreaNetwork, "MenuB", false},
      {Engine::NetworkReachability::NotReachable, "MenuA", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    Engine::Application::SetInternetReachability(c.reachability);
    EXPECT_EQ(offer->CanBeShown(c.current, "MenuB"), c.shown);
  }
}
