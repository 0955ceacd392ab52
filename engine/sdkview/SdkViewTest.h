#pragma once
// The fixture of the SDK view's tests: a test world with an 800 x 600 screen, the overlay
// installed and the ad stand-in set to round numbers. Test code only.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/PaintList.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdMediationManager.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/sdkview/SdkOverlay.h"
#include "engine/sdkview/SdkPainter.h"
#include "engine/testing/TestWorld.h"

namespace Engine::SdkView::Testing {

class SdkViewTest : public ::testing::Test {
 protected:
  static constexpr float kWidth = 800, kHeight = 600;

  static RuntimeOptions Options() {
    RuntimeOptions options;
    options.application.screenWidth = static_cast<int>(kWidth);
    options.application.screenHeight = static_cast<int>(kHeight);
    return options;
  }

  SdkViewTest() : world(Options()) {
    auto& ads = Sdk::SdkSettings::Current().ads;
    ads.initLatency = 0.5f;
    ads.loadLatency = 1.0f;
    ads.showLength = 3.0f;
    ads.pauseGameWhileFullscreen = false;
    SdkOverlay::Install();
  }

  Runtime& runtime() { return world.runtime(); }

  std::shared_ptr<Sdk::AdMediationManager> ReadyManager() {
    auto manager = Sdk::AdMediation::BuildManager().WithAdUnit(Sdk::AdType::Interstitial, "inter-unit").Build();
    runtime().RunFor(2.0f);
    return manager;
  }

  // An interstitial on screen, shown at least one frame.
  std::shared_ptr<Sdk::AdMediationManager> ShowInterstitial() {
    auto manager = ReadyManager();
    manager->Show(Sdk::AdType::Interstitial);
    EXPECT_TRUE(runtime().RunUntil([] { return Sdk::AdMediation::IsFullscreenAdOnScreen(); }, 1.0f));
    return manager;
  }

  // What the painter paints now, in a list of its own.
  struct Painted {
    const PaintLayer* screen = nullptr;
    std::vector<const PaintLayer*> world;
  };
  Painted Paint() {
    PaintList& list = PaintList::Current();
    list.Clear();
    SdkPainter::Paint(list);
    Painted out;
    for (const PaintLayer* layer : list.ScreenLayers())
      if (layer->SortingOrder() == SdkPainter::kSortingOrder) out.screen = layer;
    out.world = list.WorldLayers();
    return out;
  }

  Engine::Testing::TestWorld world;
};

}  // namespace Engine::SdkView::Testing
