#pragma once
// How a Gradient is written in data files:
//   [1, 0.5, 0, 1] or "#FF8000"            a constant gradient of that colour (and alpha)
//   {"colorKeys": [[0, "#FF0000"], {"time": 1, "color": [0, 0, 1]}],
//    "alphaKeys": [[0, 1], {"time": 1, "alpha": 0}],
//    "mode": "Blend"}                      or "Fixed"
// Key times lie in 0..1, alphas in 0..1. Without "alphaKeys" the alphas come from the colour
// keys' own, so a list of colours alone can fade. Any bad part is reported and the field
// keeps its old gradient.
#include "engine/anim/Gradient.h"
#include "engine/scene/FieldCodec.h"

namespace Engine {

template <>
struct FieldCodec<Gradient> {
  static void Read(const Json& v, Gradient& out, LoadContext& ctx);
  static Json Write(const Gradient& gradient);
};

}  // namespace Engine
