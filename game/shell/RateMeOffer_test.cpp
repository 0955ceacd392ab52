/*
 * Checks that the offer can be found and created by its type name while still counting as empty,
 * and that the hidden menu calls it disabled.
 */
#include "game/shell/RateMeOffer.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "framework/core/HiddenMenuExtension.h"
#include "framework/core/InitializeSceneOfferAttribute.h"

namespace {

TEST(RateMeOffer, TheGameOfferIsMarkedButListsNoSceneSoItIsEmptyAndTheMenuSaysDisabled) {
  Engine::RuntimeOptions options;
  options.application.platform = Engine::RuntimePlatform::Android;
  Engine::Runtime runtime(options);
  RateMePlugin::RateMeOffer offer;
  EXPECT_TRUE(offer.IsEmpty());
  EXPECT_EQ(offer.OfferScene(), "RateMeScene");
  // Turns true only if an entry carries the offer's type name and its create() yields a
  // RateMeOffer; an object of another type fails the cast.
  bool marked = false;
  for (const auto& entry : ORBEX::SceneManagement::InitializeSceneOfferAttribute::Marked())
    if (entry.typeName == RateMePlugin::RataMeBaseOffer::kGameOfferType)
      marked = dynamic_cast<RateMePlugin::RateMeOffer*>(entry.create().get()) != nullptr;
  EXPECT_TRUE(marked) << "the scene loader and the hidden menu make it by its name";

  std::string info;
  ORBEX::HiddenMenuExtensions::CallBuildInfo(info);
  EXPECT_NE(info.find("Rate Me is <b>disabled!</b>\n"), std::string::npos) << info;
}

}  // namespace
