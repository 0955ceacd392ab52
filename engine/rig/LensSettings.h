#pragma once
// LensSettings: what a virtual camera asks of the real camera's lens.
#include "engine/scene/FieldCodec.h"

namespace Engine {

struct LensSettings {
  using IsDataStruct = void;
  float fieldOfView = 60;      // degrees, vertical
  float nearClipPlane = 0.1f;  // world units
  float farClipPlane = 5000;   // world units

  static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t);
};

}  // namespace Engine
