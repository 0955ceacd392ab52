/*
 * Turns curve data into an AnimationCurve and back. Read hands the value to ReadCurve, which picks
 * a form by JSON type and works down through ReadKeys and ReadKeyframe to single numbers. The
 * first failure ends the read with its error text, and the caller's curve is replaced only after a
 * full success. Write picks a bare number, a key array or an object, whichever is the simplest
 * that holds the curve.
 */
#include "engine/anim/AnimationCurveCodec.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/EnumNames.h"

namespace Engine {
namespace {

// Runs during static initialisation; the constant exists only to trigger the call. ReadWrap and
// Write go through these names.
const bool wrapNames = EnumNames<WrapMode>::Register(
    {{WrapMode::Clamp, "Clamp"}, {WrapMode::Loop, "Loop"}, {WrapMode::PingPong, "PingPong"}});

constexpr const char* kStep = "step";

// Returns false in every case, so a caller can set the message and fail in one expression.
bool Fail(std::string& error, std::string what) {
  error = std::move(what);
  return false;
}

bool ReadNumber(const Json& v, float& out) {
  if (!v.is_number()) return false;
  out = v.get<float>();
  // A number that does not fit a finite float is refused here, so when reading, an infinite
  // tangent comes only from the word "step".
  return std::isfinite(out);
}

bool ReadTangent(const Json& v, std::optional<float>& out) {
  if (v.is_string() && v.get<std::string>() == kStep) {
    out = std::numeric_limits<float>::infinity();
    return true;
  }
  float slope = 0;
  if (!ReadNumber(v, slope)) return false;
  out = slope;
  return true;
}

// A key as read: tangents left out are filled in once all keys are known.
struct ReadKey {
  float time = 0;
  float value = 0;
  // Empty means not given, which differs from a given 0: the first takes the polyline slope, the
  // second makes that side flat.
  std::optional<float> in, out;
};

bool ReadKeyframe(const Json& v, ReadKey& key, std::string& error) {
  if (v.is_array()) {
    if ((v.size() != 2 && v.size() != 4) || !ReadNumber(v[0], key.time) || !ReadNumber(v[1], key.value) ||
        (v.size() == 4 && (!ReadTangent(v[2], key.in) || !ReadTangent(v[3], key.out))))
      return Fail(error, "a key must be [time, value] or [time, value, inTangent, outTangent] of numbers");
    return true;
  }
  if (v.is_object()) {
    for (auto it = v.begin(); it != v.end(); ++it) {
      const std::string& name = it.key();
      // Fail is the last case of the chain and sets its own message. The readers leave error
      // empty, which is how the check below knows to add the general one.
      bool ok = name == "time"         ? ReadNumber(it.value(), key.time)
                : name == "value"      ? ReadNumber(it.value(), key.value)
                : name == "inTangent"  ? ReadTangent(it.value(), key.in)
                : name == "outTangent" ? ReadTangent(it.value(), key.out)
                                       : Fail(error, "unknown key field '" + name + "'");
      if (!ok) {
        if (error.empty()) error = "key field '" + name + "' must be a number";
        return false;
      }
    }
    if (!v.contains("time") || !v.contains("value")) return Fail(error, "a key needs a time and a value");
    return true;
  }
  return Fail(error, "a key must be [time, value, ...] or {\"time\": .., \"value\": ..}");
}

bool ReadKeys(const Json& v, std::vector<Keyframe>& keys, std::string& error) {
  if (!v.is_array()) return Fail(error, "keys must be an array");
  std::vector<ReadKey> read(v.size());
  for (std::size_t i = 0; i < v.size(); ++i)
    if (!ReadKeyframe(v[i], read[i], error)) {
      error = "key " + std::to_string(i) + ": " + error;
      return false;
    }
  std::vector<std::pair<float, float>> points;
  for (const ReadKey& k : read) points.emplace_back(k.time, k.value);
  // Polyline gives every key its slopes first, then given tangents overwrite single sides. For (0,
  // 0) with outTangent 0 and (1, 1), both facing slopes start as 1 and only the first key's
  // becomes 0.
  keys = AnimationCurve::Polyline(points).Keys();
  // Polyline sorted the keys by time, stably: match the read keys the same way.
  std::stable_sort(read.begin(), read.end(), [](const ReadKey& a, const ReadKey& b) { return a.time < b.time; });
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (read[i].in) keys[i].inTangent = *read[i].in;
    if (read[i].out) keys[i].outTangent = *read[i].out;
  }
  return true;
}

bool ReadWrap(const Json& v, WrapMode& out, std::string& error) {
  if (v.is_string() && EnumNames<WrapMode>::TryParse(v.get<std::string>(), out)) return true;
  return Fail(error, "wrap mode must be Clamp, Loop or PingPong");
}

bool ReadCurve(const Json& v, AnimationCurve& out, std::string& error) {
  if (v.is_number()) {
    float value = 0;
    if (!ReadNumber(v, value)) return Fail(error, "a constant curve must be a finite number");
    // One key at time 0 is enough, since Evaluate returns a single key's value for every time.
    // Write turns this same shape back into a bare number.
    out = AnimationCurve({{0, value, 0, 0}});
    return true;
  }
  std::vector<Keyframe> keys;
  if (v.is_array()) {
    if (!ReadKeys(v, keys, error)) return false;
    out = AnimationCurve(std::move(keys));
    return true;
  }
  if (!v.is_object()) return Fail(error, "expected a number, an array of keys or {\"keys\": [...]}");
  // A wrap mode left out means Clamp, and an object without keys gives an empty curve.
  WrapMode pre = WrapMode::Clamp, post = WrapMode::Clamp;
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& name = it.key();
    bool ok = name == "keys"           ? ReadKeys(it.value(), keys, error)
              : name == "preWrapMode"  ? ReadWrap(it.value(), pre, error)
              : name == "postWrapMode" ? ReadWrap(it.value(), post, error)
                                       : Fail(error, "unknown curve field '" + name + "'");
    if (!ok) return false;
  }
  // Built after the loop, so the result does not depend on the order in which the fields come.
  out = AnimationCurve(std::move(keys));
  out.SetPreWrapMode(pre);
  out.SetPostWrapMode(post);
  return true;
}

Json WriteTangent(float slope) {
  // Infinity of either sign becomes "step", as Evaluate treats both alike.
  if (std::isinf(slope)) return kStep;
  return slope;
}

}  // namespace

void FieldCodec<AnimationCurve>::Read(const Json& v, AnimationCurve& out, LoadContext& ctx) {
  AnimationCurve curve;
  std::string error;
  if (!ReadCurve(v, curve, error)) {
    ctx.Warn("bad curve: " + error);
    return;
  }
  out = std::move(curve);
}

Json FieldCodec<AnimationCurve>::Write(const AnimationCurve& curve) {
  const bool clamped = curve.PreWrapMode() == WrapMode::Clamp && curve.PostWrapMode() == WrapMode::Clamp;
  const auto& keys = curve.Keys();
  // A bare number carries no time or tangents, so a single key qualifies only when those are 0.
  // Value 4 at time 0.5 has to be written as a list.
  if (clamped && keys.size() == 1 && keys[0].time == 0 && keys[0].inTangent == 0 && keys[0].outTangent == 0)
    return keys[0].value;
  // Starts as an explicit array so that a curve without keys is written as [] and not as null,
  // which ReadCurve refuses.
  Json written = Json::array();
  for (const Keyframe& k : keys)
    written.push_back(Json::array({k.time, k.value, WriteTangent(k.inTangent), WriteTangent(k.outTangent)}));
  if (clamped) return written;
  return Json{{"keys", std::move(written)},
              {"preWrapMode", EnumNames<WrapMode>::Name(curve.PreWrapMode())},
              {"postWrapMode", EnumNames<WrapMode>::Name(curve.PostWrapMode())}};
}

}  // namespace Engine
