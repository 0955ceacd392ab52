#pragma once
// AxisState: one input-driven axis of an orbit camera (the heading in degrees, or the
// vertical 0..1 between the orbits). The game writes inputAxisValue (or a named axis reads
// it from the rig's input provider); each rig step turns it into motion:
//   MaxSpeed        full input moves the value at maxSpeed units per second; the speed
//                   ramps up over accelTime and down over decelTime (0: at once)
//   InputValueGain  the value moves by input x maxSpeed per step (the input is already
//                   a per-frame delta), with no ramp
// invertInput flips the input. The value wraps around [minValue, maxValue] or is clamped
// into it (a clamped end stops the motion).
#include <string>

#include "engine/scene/FieldCodec.h"

namespace Engine {

enum class AxisSpeedMode { MaxSpeed, InputValueGain };

struct AxisState {
  using IsDataStruct = void;
  float value = 0;
  float minValue = -180;
  float maxValue = 180;
  bool wrap = true;
  AxisSpeedMode speedMode = AxisSpeedMode::MaxSpeed;
  float maxSpeed = 300;    // units per second at full input (MaxSpeed), per unit of input (gain)
  float accelTime = 0.1f;  // s from rest to maxSpeed
  float decelTime = 0.1f;  // s from maxSpeed to rest
  bool invertInput = false;
  std::string inputAxisName;  // read from the rig's input provider when not empty
  float inputAxisValue = 0;

  static AxisState Heading();   // degrees, -180..180, wrapping
  static AxisState Vertical();  // 0..1, clamped, starting on the middle orbit

  // One step; true when there was input.
  bool Update(float deltaTime);
  // Puts a value into range (wrapped or clamped; a value that is not finite reads as 0).
  float Standardize(float v) const;
  float CurrentSpeed() const { return _speed; }

 private:
  float _speed = 0;
};

}  // namespace Engine
