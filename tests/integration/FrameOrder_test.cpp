// Every engine module's frame handler in one runtime, listed stage by stage against the
// table in engine/core/FrameOrder.h. A module that registers outside the table, or at a place
// other than its slot, fails here; so does a table row that no module uses. The modules are
// made in an order unlike the table's, so nothing passes by the order of first use.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/FrameOrder.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProjectContext.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/net/NetworkClient.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/GameWindow.h"
#include "engine/render/PaintList.h"
#include "engine/rig/CameraRigSystem.h"
#include "engine/sdk/SdkScheduler.h"
#include "engine/task/TaskScheduler.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/VirtualDisplay.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"

using namespace Engine;

namespace {

struct NamedStage {
  FrameStage stage;
  const char* name;
};
constexpr NamedStage kStages[] = {{FrameStage::BeginFrame, "BeginFrame"}, {FrameStage::Physics, "Physics"},
                                  {FrameStage::Input, "Input"},           {FrameStage::Tasks, "Tasks"},
                                  {FrameStage::Animation, "Animation"},   {FrameStage::CameraRig, "CameraRig"},
                                  {FrameStage::Render, "Render"},         {FrameStage::EndFrame, "EndFrame"}};

std::vector<std::string> Listing(const std::vector<StageSlot>& slots) {
  std::vector<std::string> out;
  for (const StageSlot& slot : slots) out.push_back(std::string(slot.name) + " [" + std::to_string(slot.order) + "]");
  return out;
}

// The table's slots of one stage in the order they run, less those of a window when there is none.
std::vector<StageSlot> TableSlots(FrameStage stage, bool withWindow) {
  std::vector<StageSlot> out;
  for (const StageSlot& slot : FrameOrder::kAll) {
    const bool ofWindow = slot == FrameOrder::kWindowEvents || slot == FrameOrder::kWindowDraw;
    if (slot.stage == stage && (withWindow || !ofWindow)) out.push_back(slot);
  }
  std::stable_sort(out.begin(), out.end(), [](const StageSlot& a, const StageSlot& b) { return a.order < b.order; });
  return out;
}

void ExpectEveryModuleAtItsSlot(bool withWindow) {
  Testing::TestWorld world;
  Runtime& runtime = world.runtime();
  GameWindow window;
  if (withWindow) {
    ASSERT_TRUE(window.Open(WindowSettings{.width = 320, .height = 240, .vsync = false}));
  }
  PaintList::Current();
  GuiSystem::Current();
  runtime.GetSystem<CameraRigSystem>();
  runtime.GetSystem<AnimationSystem>();
  TweenManager::Get();
  runtime.GetSystem<TaskScheduler>();
  UI::UISystem::Get();
  InputSystem::Current();
  Physics2DWorld::Current();
  PhysicsWorld::Current();
  Sdk::SdkScheduler::Current();
  Net::NetworkClient network;
  ProjectContext::Get().Build();  // ticks its services from now on; also starts the scene loading
  runtime.GetSystem<AudioSystem>();

  for (const NamedStage& s : kStages)
    EXPECT_EQ(Listing(runtime.StageHandlers(s.stage)), Listing(TableSlots(s.stage, withWindow))) << s.name << " stage";
  runtime.RunFrames(2);  // and they run there without complaint
}

TEST(FrameOrder, EveryHeadlessModuleRunsAtItsSlot) { ExpectEveryModuleAtItsSlot(false); }

TEST(FrameOrder, WithAWindowEveryModuleRunsAtItsSlot) {
  if (Testing::InVirtualDisplayChild()) {
    ExpectEveryModuleAtItsSlot(true);
    return;
  }
  if (Testing::FindXvfbRun().empty()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
  EXPECT_TRUE(Testing::RunSelfUnderVirtualDisplay("FrameOrder.WithAWindowEveryModuleRunsAtItsSlot", 320, 240))
      << "the windowed run failed; its output is above";
}

}  // namespace
