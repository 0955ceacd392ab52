/*
 * Checks how the loader treats its list of offers: the order of asking, removal, redirects,
 * holding the load for an ad, and the suspended scene. Stub offers with fixed replies append their
 * priority to one shared vector, so its content shows who was asked and in which order. Some tests
 * call CheckAllOffers() directly to see a single check; others run a whole transition to see where
 * it lands. The parameterized test at the end covers showing offers that go offline between the
 * choice of a priority and the check.
 */
#include <gtest/gtest.h>

#include "framework/core/AdsInterop.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/core/SceneOfferExtension.h"
#include "framework/core/SceneTransitionFixture.h"

using namespace ORBEX;
using namespace ORBEX::SceneManagement;
using ORBEX::Testing::SceneTransitionFixture;

namespace {

// An offer with a scripted reply. It records its priority before answering, so even a declined
// turn leaves a trace in the vector owned by the test.
class RecordingOffer : public ISceneOffer {
 public:
  RecordingOffer(int priority, OfferReply reply, std::vector<int>* asked, bool showing = false)
      : _priority(priority), _reply(reply), _asked(asked), _showing(showing) {}
  bool IsEmpty() override { return false; }
  bool IsValid() override { return valid; }
  int priority() const override { return _priority; }
  OfferReply TryShow(const std::string&, const std::string&) override {
    _asked->push_back(_priority);
    // The offer itself must move the target when it replies ShownNoAds, as
    // SceneOfferBase::TryShow() does; the reply alone does not name a scene.
    if (_reply == OfferReply::ShownNoAds) SceneLoaderBase::SetTargetScene("MainMenu");
    return _reply;
  }
  bool CanBeShown(const std::string&, const std::string&) override { return canBeShown; }
  std::set<std::string> ScenesList() override { return {}; }
  std::string OfferScene() override { return _reply == OfferReply::ShownNoAds ? "MainMenu" : ""; }
  bool type() const override { return _showing; }
  bool valid = true;
  bool canBeShown = true;

 private:
  int _priority;
  OfferReply _reply;
  std::vector<int>* _asked;
  bool _showing;
};

class SceneOffersTest : public SceneTransitionFixture {
 protected:
  std::vector<int> asked;
  // Registers the offer and also returns it, so a test can change valid or canBeShown between two
  // checks.
  std::shared_ptr<RecordingOffer> Add(int priority, OfferReply reply = OfferReply::Skipped, bool showing = false) {
    auto offer = std::make_shared<RecordingOffer>(priority, reply, &asked, showing);
    SceneLoaderBase::AddOffer(offer);
    return offer;
  }
};

}  // namespace

TEST_F(SceneOffersTest, OffersAreAskedFromTheHighestPriorityDown) {
  Add(40);
  Add(-300);
  Add(80);
  Add(500);
  // All four decline, so the check goes through the whole list.
  EXPECT_EQ(SceneLoaderBase::CheckAllOffers("MenuA", "MenuB"), OfferReply::Skipped);
  EXPECT_EQ(asked, (std::vector<int>{500, 80, 40, -300}));
  // The list has its lowest priority at the front, the reverse of the order in which offers are
  // asked.
  EXPECT_EQ(SceneLoaderBase::OffersList().front()->priority(), -300);
}

TEST_F(SceneOffersTest, TheFirstTakerEndsTheCheckAndRedirectsTheTransition) {
  Add(10);
  Add(50, OfferReply::ShownNoAds, true);
  Add(80);
  SceneLoaderBase::SwitchToScene("MenuB", 0.1f);
  ASSERT_TRUE(world.runtime().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5));
  // 80 declines and 50 accepts, which ends the check before 10 gets a turn.
  EXPECT_EQ(asked, (std::vector<int>{80, 50}));
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MainMenu");
  EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "MenuB");
  EXPECT_TRUE(log.Contains("Scene Offer redirect to MainMenu"));
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "MenuA");
}

TEST_F(SceneOffersTest, InvalidOffersAreRemovedAndShowingOffersNeedCanBeShown) {
  auto invalid = Add(90);
  invalid->valid = false;
  // The priority must differ from 0 here: with no stored priority, an offline showing offer at 0
  // would still be asked.
  auto offline = Add(50, OfferReply::ShowWithAds, true);
  offline->canBeShown = false;
  EXPECT_EQ(SceneLoaderBase::CheckAllOffers("MenuA", "MenuB"), OfferReply::Skipped);
  EXPECT_TRUE(asked.empty());
  // Only the invalid offer has left the list. The one that cannot be shown stays and gets its turn
  // in the second check.
  EXPECT_EQ(SceneLoaderBase::OffersList().size(), 1u);
  offline->canBeShown = true;
  EXPECT_EQ(SceneLoaderBase::CheckAllOffers("MenuA", "MenuB"), OfferReply::ShowWithAds);
  // ShowWithAds came without a change of target, so there is no interrupted scene to keep.
  EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "");
}

TEST_F(SceneOffersTest, AnOfferWithAnAdHoldsTheLoadUntilTheAdCloses) {
  Add(-300, OfferReply::ShowWithAds, true);
  SceneLoaderBase::SwitchToScene("MenuB", 0.1f);
  // Far longer than the 0.1 passed to the switch, so a transition still running afterwards is
  // being held by the ad.
  world.runtime().RunFor(1.0f);
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MenuA");
  // Showing and then hiding the ad plays its whole life; after the hide the load goes on to the
  // original target.
  ADS::Core::AdsInterop::SetFullscreenAdVisible(true);
  ADS::Core::AdsInterop::SetFullscreenAdVisible(false);
  ASSERT_TRUE(world.runtime().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5));
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MenuB");
}

TEST_F(SceneOffersTest, WithNoOffersEveryCheckSkipsAndClearsTheSuspendedScene) {
  auto redirect = Add(50, OfferReply::ShownNoAds);
  ASSERT_EQ(SceneLoaderBase::CheckAllOffers("MenuA", "MenuB"), OfferReply::ShownNoAds);
  ASSERT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "MenuB");
  SceneLoaderBase::RemoveOffer(redirect);
  // Drops the lines of the first check, because the comparison below expects the exact list of
  // loader lines from the second one.
  log.Clear();
  EXPECT_EQ(SceneLoaderBase::CheckAllOffers("MainMenu", "MenuB"), OfferReply::Skipped);
  EXPECT_EQ(LoaderLines(), (std::vector<std::string>{"Check Scene Offers skipped, offers not found",
                                                     "All Offers are checked and skipped"}));
  EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "");
}

TEST_F(SceneOffersTest, AnOfferThatTurnsInvalidIsNeverAskedAgain) {
  auto offer = Add(40);
  SceneLoaderBase::CheckAllOffers("MenuA", "MenuB");
  offer->valid = false;
  SceneLoaderBase::CheckAllOffers("MenuB", "MenuA");
  // The second check has already removed the offer, so becoming valid again does not bring it
  // back. The single 40 in the vector comes from the first check.
  offer->valid = true;
  SceneLoaderBase::CheckAllOffers("MenuA", "MenuB");
  EXPECT_EQ(asked, (std::vector<int>{40}));
  EXPECT_TRUE(log.Contains("Check Scene Offers removed invalid: RecordingOffer:"));
}

TEST_F(SceneOffersTest, CompletingAnOfferWithNothingSuspendedChangesNothing) {
  auto offer = Add(40);
  SceneLoaderBase::CheckAllOffers("MenuA", "MenuB");
  SceneOfferExtension::CompleteOffer(*offer);
  EXPECT_TRUE(log.Contains("Switch to Null scene is impossible!"));
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  // Gives a wrongly started load time to show itself before the scene names are compared.
  world.runtime().RunFor(0.5f);
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MenuA");
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "MenuA");
}

namespace {

// An offline showing offer and the priority stored when the transition was created.
struct StoredPriorityCase {
  const char* name;
  int offerPriority;
  bool childrenAudience;  // the stored priority is chosen before the fade only in this mode
  bool onlineBeforeFade;
  bool asked;
};

class OfflineShowingOfferTest : public SceneOffersTest, public ::testing::WithParamInterface<StoredPriorityCase> {};

}  // namespace

TEST_P(OfflineShowingOfferTest, IsAskedOnlyAtTheStoredPriority) {
  const StoredPriorityCase& c = GetParam();
  auto offer = Add(c.offerPriority, OfferReply::ShowWithAds, true);
  ADS::Core::AdsInterop::SetChildrenAudience(c.childrenAudience);
  offer->canBeShown = c.onlineBeforeFade;
  // Called for its side effect, with the result ignored: for a children audience it stores the
  // priority of an offer that can be shown at this moment.
  SceneLoaderBase::GetFadeType();
  // Offline from here on, so during the check only a match with the stored priority can get the
  // offer asked.
  offer->canBeShown = false;
  EXPECT_EQ(SceneLoaderBase::CheckAllOffers("MenuA", "MenuB"), c.asked ? OfferReply::ShowWithAds : OfferReply::Skipped);
  EXPECT_EQ(asked.size(), c.asked ? 1u : 0u);
}

// With nothing stored the priority counts as 0, so an offer at 0 is asked and one at 50 is not. In
// the third case -300 is stored while the offer is online and still matches once it is offline. In
// the last case it was already offline, nothing was stored, and -300 does not match 0. The case
// names must be unique and alphanumeric, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Priorities, OfflineShowingOfferTest,
                         ::testing::Values(StoredPriorityCase{"NoneStoredMatchesZero", 0, false, true, true},
                                           StoredPriorityCase{"NoneStoredOtherPriority", 50, false, true, false},
                                           StoredPriorityCase{"ChosenBeforeTheFade", -300, true, true, true},
                                           StoredPriorityCase{"OfflineBeforeTheFadeToo", -300, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });
