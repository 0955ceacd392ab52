#pragma once
// How an AnimationCurve is written in data files:
//   2.5                                    a constant curve
//   [[0, 1], [0.5, 2, 0, 0], ...]          keys [time, value] or [time, value, inTangent, outTangent]
//   [{"time": 0, "value": 1, "inTangent": 0, "outTangent": 0}, ...]
//   {"keys": [...], "preWrapMode": "Loop", "postWrapMode": "PingPong"}   wrap modes Clamp / Loop / PingPong
// A key without tangents points straight at its neighbours, so plain points make a polyline;
// the tangent "step" holds the value until the next key. Any bad part is reported and the
// field keeps its old curve.
#include "engine/anim/AnimationCurve.h"
#include "engine/scene/FieldCodec.h"

namespace Engine {

template <>
struct FieldCodec<AnimationCurve> {
  static void Read(const Json& v, AnimationCurve& out, LoadContext& ctx);
  static Json Write(const AnimationCurve& curve);
};

}  // namespace Engine
