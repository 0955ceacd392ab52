// The level's HUD carries the double-jump offer, and a player never sees it: every character
// has its air jump already.
#include "game/gameplay/DoubleJumpAdsOffer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "game/shell/CharacterUi.h"
#include "game/shell/LevelPanelsFixture.h"

namespace Game::Scripts::Infrastructure::WindowTests {
namespace {

class DoubleJumpOffer : public LevelPanelsFixture {};

TEST_F(DoubleJumpOffer, TheHudsOfferButtonIsThereAndHiddenOnceTheHudStarts) {
  CharacterUi* hud = Await(factory->CreateCharacterUi());
  ASSERT_NE(hud, nullptr);
  auto* offer = hud->GetGameObject()->GetComponentInChildren<Level::DoubleJumpAdsOffer>(true);
  ASSERT_NE(offer, nullptr) << "the HUD template holds the offer";
  // Gives the HUD some frames in which the offer's Start can run, since the button is hidden there
  // and not at creation.
  Run(0.2f);
  EXPECT_FALSE(offer->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Engine::GameObject::Find("[UI]/CharacterUi(Clone)/DoubleJumpOffer"), nullptr) << "not shown";
  // Looks under the same HUD path as the check above, so the null there cannot come from a wrong
  // root name or an absent HUD.
  EXPECT_NE(Engine::GameObject::Find("[UI]/CharacterUi(Clone)/Settings"), nullptr) << "the rest of the HUD stays";
}

// With SetButton never called the reference stays empty, so Start takes its null branch; the
// frames are run so that Start happens before the log is read.
TEST(DoubleJumpAdsOfferAlone, AnOfferWithoutItsButtonStartsQuietly) {
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  Engine::GameObject::Create("Offer")->AddComponent<Level::DoubleJumpAdsOffer>();
  world.runtime().RunFrames(2);
  EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure::WindowTests
