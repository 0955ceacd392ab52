#include "audio/bundles/BundleLoadingProgress.h"

#include <gtest/gtest.h>

#include "audio/bundles/BundleStoreFixture.h"
#include "audio/bundles/UpdateAssetBundlesButton.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace ORBEX::AssetBundles {
namespace {

using Testing::BundleStoreFixture;

TEST(BundleLoadingProgressText, IsAWholeTruncatedPercentageAndASpaceWhenDone) {
  // clang-format off
  const struct { float value; const char* text; } cases[] = {
    {0.0f, "0%"}, {0.004f, "0%"}, {0.5f, "50%"}, {0.999f, "99%"}, {1.0f, " "},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(BundleLoadingProgress::PercentText(c.value), c.text) << c.value;
}

class BundleComponentsTest : public BundleStoreFixture {
 protected:
  template <typename T>
  T* Make() {
    auto* go = Engine::GameObject::Create("Bundle UI");
    return go->AddComponent<T>();
  }
};

TEST_F(BundleComponentsTest, WithTheStoreOffTheComponentsRemoveThemselves) {
  Launch();
  auto* progress = Make<BundleLoadingProgress>();
  auto* button = Make<UpdateAssetBundlesButton>();
  EXPECT_TRUE(progress->IsDestroyRequested());
  EXPECT_TRUE(button->IsDestroyRequested());
}

TEST_F(BundleComponentsTest, TheBarFollowsTheBundleAndReportsDoneTheNextFrame) {
  WriteData("streaming/AndroidBundles/english.locale", Archive({"voice"}));
  LaunchStore();
  ORBEXSettings::settings().global_bundle_storage_path.clear();
  auto* progress = Make<BundleLoadingProgress>();
  auto* textObject = Engine::GameObject::Create("Percent");
  auto* text = textObject->AddComponent<Engine::UI::Text>();
  progress->percent = text;
  ASSERT_FALSE(progress->IsDestroyRequested());
  auto bundle = BundlesManager::GetBundle(BundlesManager::localizedBundle);
  bundle->LoadAsync();
  ASSERT_TRUE(StepUntil([&] { return bundle->isLoaded(); }));
  runtime->Step();
  EXPECT_EQ(text->GetText(), " ");
}

}  // namespace
}  // namespace ORBEX::AssetBundles
