/*
 * Moves a bounded axis by one input value per step. Update works out a raw new value, either
 * through the ramped speed that _speed carries from step to step or directly from the input, and
 * Standardize then brings it into range by wrapping or clamping. The static constants at the end
 * register the enum names and field names while the program's statics initialise.
 */
#include "engine/rig/AxisState.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace Engine {

AxisState AxisState::Heading() { return AxisState{}; }

AxisState AxisState::Vertical() {
  AxisState axis;
  axis.value = 0.5f;
  axis.minValue = 0;
  axis.maxValue = 1;
  axis.wrap = false;
  axis.maxSpeed = 2;
  axis.accelTime = 0.2f;
  return axis;
}

float AxisState::Standardize(float v) const {
  // Zero may itself lie outside the range, so it is clamped too: with 10..20 a NaN becomes 10.
  if (!std::isfinite(v)) return Mathf::Clamp(0.0f, minValue, maxValue);
  const float range = maxValue - minValue;
  if (range <= 0) return minValue;
  // With -180..180, a value of 190 gives Repeat(370, 360) = 10 and so -170.
  if (wrap) return minValue + Mathf::Repeat(v - minValue, range);
  return Mathf::Clamp(v, minValue, maxValue);
}

bool AxisState::Update(float deltaTime) {
  float input = std::isfinite(inputAxisValue) ? inputAxisValue : 0;
  if (invertInput) input = -input;
  const bool hadInput = std::fabs(input) > 1e-4f;

  float moved;
  if (speedMode == AxisSpeedMode::InputValueGain) {
    _speed = 0;
    moved = value + input * maxSpeed;
  } else {
    const float target = input * maxSpeed;
    // Magnitudes are compared, so a release or a weaker input in either direction ramps with
    // decelTime.
    const float rampTime = std::fabs(target) > std::fabs(_speed) ? accelTime : decelTime;
    if (deltaTime > 0) {
      // With maxSpeed 300, a ramp of 0.1 s and a step of 0.02 s, the speed changes by at most 60.
      // A ramp time of 0 takes the target at once and avoids the division.
      _speed = rampTime <= 0 ? target : Mathf::MoveTowards(_speed, target, std::fabs(maxSpeed) * deltaTime / rampTime);
    }
    moved = value + _speed * deltaTime;
  }
  value = Standardize(moved);
  // A changed value means the clamp cut it off. Wrapping also changes the value, but there the
  // motion has to carry on.
  if (!wrap && value != moved) _speed = 0;
  return hadInput;
}

namespace {
const bool speedModeNames = EnumNames<AxisSpeedMode>::Register(
    {{AxisSpeedMode::MaxSpeed, "MaxSpeed"}, {AxisSpeedMode::InputValueGain, "InputValueGain"}});
const bool axisFields = StructFields<AxisState>::Add("value", &AxisState::value) &&
                        StructFields<AxisState>::Add("minValue", &AxisState::minValue) &&
                        StructFields<AxisState>::Add("maxValue", &AxisState::maxValue) &&
                        StructFields<AxisState>::Add("wrap", &AxisState::wrap) &&
                        StructFields<AxisState>::Add("speedMode", &AxisState::speedMode) &&
                        StructFields<AxisState>::Add("maxSpeed", &AxisState::maxSpeed) &&
                        StructFields<AxisState>::Add("accelTime", &AxisState::accelTime) &&
                        StructFields<AxisState>::Add("decelTime", &AxisState::decelTime) &&
                        StructFields<AxisState>::Add("invertInput", &AxisState::invertInput) &&
                        StructFields<AxisState>::Add("inputAxisName", &AxisState::inputAxisName) &&
                        StructFields<AxisState>::Add("inputAxisValue", &AxisState::inputAxisValue);
}  // namespace

}  // namespace Engine
