/*
 * Reads and writes the Clock of the current Runtime and keeps no state of its own, so each call
 * needs a live runtime: Runtime::Current() throws without one. The inFixedStep flag switches the
 * delta and game time getters to their fixed-step values.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace Engine {
namespace {
Runtime::Clock& C() { return Runtime::Current().GetClock(); }
}  // namespace

float Time::DeltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float Time::UnscaledDeltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return C().fixedDeltaTime; }
// Zero and negative steps become 0.0001 s, so a fixed step always has a positive length.
void Time::SetFixedDeltaTime(float seconds) { C().fixedDeltaTime = std::max(0.0001f, seconds); }
float Time::TimeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) { C().timeScale = std::max(0.0f, scale); }
float Time::MaximumDeltaTime() { return C().maximumDeltaTime; }
double Time::GameTime() { return C().inFixedStep ? C().fixedTime : C().time; }
double Time::UnscaledTime() { return C().unscaledTime; }
double Time::FixedTime() { return C().fixedTime; }
double Time::RealtimeSinceStartup() { return C().realtime; }
// Uses the frame's scaled time even inside a fixed step, matching what MarkLevelLoaded stores.
double Time::TimeSinceLevelLoad() { return C().time - C().sceneLoadTime; }
void Time::MarkLevelLoaded() { C().sceneLoadTime = C().time; }
std::uint64_t Time::FrameCount() { return C().frameCount; }
bool Time::InFixedTimeStep() { return C().inFixedStep; }

}  // namespace Engine
