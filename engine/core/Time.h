#pragma once
// Time: the clocks of the current runtime. Scaled values stop at time scale 0 (no fixed
// steps either); unscaled and real ones keep running. Inside FixedUpdate and the physics
// stage, DeltaTime() is the fixed step. On the virtual clock real time advances with frames.
#include <cstdint>

namespace Engine {

class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float TimeScale();
  static void SetTimeScale(float scale);  // negative values are clamped to 0
  static float MaximumDeltaTime();
  static double GameTime();  // scaled seconds since start-up
  static double UnscaledTime();
  static double FixedTime();
  static double RealtimeSinceStartup();
  static double TimeSinceLevelLoad();  // scaled seconds since the last single scene load
  static void MarkLevelLoaded();       // the scene manager calls this
  static std::uint64_t FrameCount();
  static bool InFixedTimeStep();
};

}  // namespace Engine
