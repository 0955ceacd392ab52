#pragma once
// FrameOrder: where every engine module's frame handler runs, in one table. Runtime::Step
// runs the stages in FrameStage order; within a stage its handlers run by ascending order.
// Every module registers at its slot here (runtime.AddStageHandler(FrameOrder::kTweens, ...)),
// so no order is left to which module happened to be used first, and a new handler has to
// take a place of its own: the static_assert below refuses two slots at one place. The frame
// tree at the top of Runtime.h draws this table; tests/integration lists the handlers of a
// runtime with every module present against it.
#include <string_view>

namespace Engine {

enum class FrameStage { BeginFrame, Physics, Input, Tasks, Animation, CameraRig, Render, EndFrame };

// One handler's place: its stage, its order within the stage, and a name for listings.
struct StageSlot {
  FrameStage stage;
  int order;
  std::string_view name;
  bool operator==(const StageSlot&) const = default;
};

namespace FrameOrder {

// --- BeginFrame: after the main-thread posts ---
// The window's events first: this frame's input, focus and quit are known to all that follows.
inline constexpr StageSlot kWindowEvents{FrameStage::BeginFrame, -1000, "window events"};
// Audio advances its sources by the time since the last frame before anything of this frame
// starts a sound, so a sound started below (a loaded scene's play-on-awake source, a network
// message, an SDK callback) plays from its start instead of one frame in.
inline constexpr StageSlot kAudio{FrameStage::BeginFrame, -500, "audio"};
// Scene loads finish before the network's messages: a message about an object of the new
// scene finds it.
inline constexpr StageSlot kSceneLoading{FrameStage::BeginFrame, -100, "scene loading"};
inline constexpr StageSlot kNetworkDispatch{FrameStage::BeginFrame, 0, "network dispatch"};
// SDK callbacks (ads, purchases, remote settings) last: they may react to this frame's room events.
inline constexpr StageSlot kSdkCallbacks{FrameStage::BeginFrame, 100, "SDK callbacks"};

// --- Physics: every fixed step ---
// 3D first: the 2D world reads the transforms it follows before it steps, so 2D triggers on
// objects that 3D bodies carry meet this step's poses.
inline constexpr StageSlot kPhysics3D{FrameStage::Physics, 0, "physics 3D"};
inline constexpr StageSlot kPhysics2D{FrameStage::Physics, 100, "physics 2D"};

// --- Input ---
inline constexpr StageSlot kInputDevices{FrameStage::Input, 0, "input devices"};
// After the devices: pointer events in Update see this frame's screen and UI rectangles.
inline constexpr StageSlot kUiLayoutAfterInput{FrameStage::Input, 1000, "UI layout"};

// --- Tasks: after Update and the routines ---
// Service ticks first: a task awaiting what a tick completes resumes in the same frame.
inline constexpr StageSlot kServiceTicks{FrameStage::Tasks, -100, "service ticks"};
inline constexpr StageSlot kTaskResumption{FrameStage::Tasks, 0, "task resumption"};

// --- Animation ---
// Tweens before animators: an animator's pose is the last word on a property both drive, and
// the particles and trails stepped with the animators start from where tweens moved their
// objects this frame instead of trailing one frame behind.
inline constexpr StageSlot kTweens{FrameStage::Animation, 0, "tweens"};
inline constexpr StageSlot kAnimators{FrameStage::Animation, 100, "animators, particles, trails"};

// --- CameraRig: after LateUpdate ---
inline constexpr StageSlot kVirtualCameras{FrameStage::CameraRig, 0, "virtual cameras"};

// --- Render ---
// The UI's layout before any painter; the debug GUI builds its frame before the window draws
// it; the paint list empties last, after every painter has read it.
inline constexpr StageSlot kUiLayoutBeforeDrawing{FrameStage::Render, -1000, "UI layout"};
inline constexpr StageSlot kDebugGui{FrameStage::Render, -100, "debug GUI"};
inline constexpr StageSlot kWindowDraw{FrameStage::Render, 0, "window draw"};
inline constexpr StageSlot kPaintListClear{FrameStage::Render, 1000, "paint list clear"};

// Every slot above, for listings and the check below.
inline constexpr StageSlot kAll[] = {kWindowEvents,    kAudio,          kSceneLoading,
                                     kNetworkDispatch, kSdkCallbacks,   kPhysics3D,
                                     kPhysics2D,       kInputDevices,   kUiLayoutAfterInput,
                                     kServiceTicks,    kTaskResumption, kTweens,
                                     kAnimators,       kVirtualCameras, kUiLayoutBeforeDrawing,
                                     kDebugGui,        kWindowDraw,     kPaintListClear};

constexpr bool EachPlaceTakenOnce() {
  for (const StageSlot& a : kAll)
    for (const StageSlot& b : kAll)
      if (&a != &b && a.stage == b.stage && a.order == b.order) return false;
  return true;
}
static_assert(EachPlaceTakenOnce(), "two frame handlers share one place in a stage: give each its own order");

}  // namespace FrameOrder
}  // namespace Engine
