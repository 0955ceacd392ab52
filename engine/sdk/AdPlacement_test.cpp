/*
 * Exercises ad boards through real objects: when they show and accept taps, how the ad SDK's
 * camera reference behaves after a destroy, and how fields arrive from JSON. Each test opens its
 * own TestWorld before creating objects, and the SDK state is driven through static InGameAds
 * calls.
 */
#include "engine/sdk/AdPlacement.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/InGameAds.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Sdk {
namespace {

using Engine::Testing::TestWorld;

TEST(AdPlacement, ShowsAndCountsClicksOnlyWhileStartedActiveAndInteractive) {
  TestWorld world;
  auto* board = GameObject::Create("Billboard")->AddComponent<AdPlacement>();
  EXPECT_FALSE(board->IsShowingAd());
  EXPECT_FALSE(board->Click()) << "not started";

  // The board is already in the level when consent is given and the SDK starts, so an existing
  // board must pick up the start.
  InGameAds::SetConsent(true);
  InGameAds::Start();
  EXPECT_TRUE(board->IsShowingAd());
  EXPECT_NE(board->Label().find("Test advertisement"), std::string::npos);
  int clicked = 0;
  board->Clicked.Add([&](AdPlacement&) { ++clicked; });
  EXPECT_TRUE(board->Click());

  // From here one condition is switched off at a time and restored before the next, so each
  // refused click has a single cause.
  board->SetClickInteraction(false);  // the pointer is over UI
  EXPECT_FALSE(board->Click());
  board->SetClickInteraction(true);
  board->GetGameObject()->SetActive(false);
  EXPECT_FALSE(board->IsShowingAd());
  EXPECT_FALSE(board->Click());
  board->GetGameObject()->SetActive(true);
  InGameAds::Stop();
  EXPECT_FALSE(board->Click());
  // Five clicks were tried and one met the conditions; the event and the counter must agree on it.
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(board->ClickCount(), 1);
}

TEST(AdPlacement, CameraReferenceGoesStaleWithItsObject) {
  TestWorld world;
  auto* camera = GameObject::Create("Main Camera")->AddComponent<AdPlacement>();  // any component stands in
  InGameAds::SetMainCamera(camera);
  EXPECT_EQ(InGameAds::MainCamera(), camera);
  Object::DestroyImmediate(camera->GetGameObject());
  EXPECT_EQ(InGameAds::MainCamera(), nullptr);
}

TEST(AdPlacement, FieldsComeFromDataFiles) {
  TestWorld world;
  const TypeInfo* type = TypeRegistry::Find("AdPlacement");
  ASSERT_NE(type, nullptr);
  auto* board = GameObject::Create("Screen")->AddComponent<AdPlacement>();
  LoadContext context("test");
  EXPECT_TRUE(type->Apply(*board, Json::parse(R"({"_placementId":"video-1","_format":"Video_16_9",
      "meshSegments":8,"meshBendAmount":0.5,"meshBendAxis":"Z","meshBendDirection":"Negative"})"),
                          context));
  EXPECT_EQ(board->PlacementId(), "video-1");
  EXPECT_EQ(board->meshBendAxis, MeshBendAxis::Z);
  // The loaded fields take effect through BendMesh: amount 0.5 with direction Negative gives -0.5.
  board->BendMesh();
  EXPECT_FLOAT_EQ(board->AppliedBend(), -0.5f);
}

}  // namespace
}  // namespace Engine::Sdk
