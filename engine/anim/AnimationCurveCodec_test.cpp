/*
 * Checks the curve codec from text to sampled values and back. The tests share Read, which parses
 * a JSON text over a given starting curve and returns what came out. One table holds accepted
 * forms, another holds refused ones with their warnings, and the last test writes curves and
 * compares them key by key after reading. Captured log lines show whether a read complained.
 */
#include "engine/anim/AnimationCurveCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"

using namespace Engine;

namespace {

struct Sample {
  float time, value;
};

// A refused value leaves start as it was passed in, so a caller can tell a kept curve from a new
// one.
AnimationCurve Read(const char* text, AnimationCurve start = {}) {
  LoadContext ctx("curve.json");
  ReadField(Json::parse(text), start, ctx);
  return start;
}

TEST(AnimationCurveCodec, ReadsNumbersKeyListsAndWrapModes) {
  struct Row {
    const char* name;
    const char* json;
    std::vector<Sample> samples;
  };
  // Sample times are chosen to tell cases apart: at 1.25 Loop gives 0.25 where PingPong would give
  // 0.75, and at -0.25 it is the other way round. In the sorting row the slope into the last key
  // stays 1, so the middle is 0.5 - 0.125 = 0.375.
  const Row rows[] = {
      {"a bare number is constant", "2.5", {{-1, 2.5f}, {0, 2.5f}, {7, 2.5f}}},
      {"plain points make a polyline", "[[0, 0], [1, 2], [2, 0]]", {{0.5f, 1}, {1, 2}, {1.5f, 1}, {3, 0}}},
      {"keys are sorted by time", "[[1, 2], [0, 0]]", {{0.5f, 1}, {-1, 0}}},
      {"given tangents are kept: flat ends ease", "[[0, 0, 0, 0], [1, 1, 0, 0]]", {{0.25f, 0.15625f}, {0.5f, 0.5f}}},
      // The flat tangent belongs to the key at time 0 although it is listed second.
      {"a tangent stays with its key through sorting",
       R"([{"time": 1, "value": 1}, {"time": 0, "value": 0, "outTangent": 0}])",
       {{0.5f, 0.375f}}},
      {"a step holds until the next key", R"([[0, 1, 0, "step"], [1, 3]])", {{0.5f, 1}, {0.99f, 1}, {1, 3}}},
      {"wrap modes apply outside the keys",
       R"({"keys": [[0, 0], [1, 1]], "preWrapMode": "PingPong", "postWrapMode": "Loop"})",
       {{1.25f, 0.25f}, {-0.25f, 0.25f}, {0.5f, 0.5f}}},
      {"no keys is zero", "[]", {{0, 0}, {1, 0}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Testing::LogCapture log;
    // The starting curve is a constant 9, which no row expects, so a read that changed nothing
    // would fail the samples.
    const AnimationCurve curve = Read(row.json, AnimationCurve::Constant(0, 1, 9));
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    for (const Sample& s : row.samples) EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f) << "at " << s.time;
  }
}

TEST(AnimationCurveCodec, BadValuesAreReportedAndLeaveTheCurve) {
  struct Row {
    const char* json;
    const char* warning;
  };
  // Each warning is the start or the whole of the message. The "Forever" row has valid keys, which
  // shows that one bad field discards the entire object.
  const Row rows[] = {
      {R"("fast")", "expected a number, an array of keys"},
      {"true", "expected a number, an array of keys"},
      {"[[0]]", "key 0: a key must be [time, value]"},
      {"[[0, 1, 0]]", "key 0: a key must be"},
      {R"([[0, 1], [1, "x"]])", "key 1:"},
      {R"([[0, 1, 0, "steep"]])", "key 0:"},
      {R"([{"time": 0}])", "key 0: a key needs a time and a value"},
      {R"([{"time": 0, "value": 1, "slope": 2}])", "key 0: unknown key field 'slope'"},
      {R"({"keys": 3})", "keys must be an array"},
      {R"({"keys": [[0, 1]], "postWrapMode": "Forever"})", "wrap mode must be Clamp, Loop or PingPong"},
      {R"({"points": []})", "unknown curve field 'points'"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.json);
    Testing::LogCapture log;
    // A line with two keys, unlike anything a row could produce, so the length and the midpoint
    // below prove that the old curve survived.
    const AnimationCurve curve = Read(row.json, AnimationCurve::Linear(0, 0, 1, 1));
    EXPECT_TRUE(log.Contains("curve.json: bad curve: " + std::string(row.warning)));
    ASSERT_EQ(curve.Length(), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
  }
}

TEST(AnimationCurveCodec, WrittenCurvesReadBackTheSame) {
  AnimationCurve wrapped = AnimationCurve::EaseInOut(0, 1, 2, -1);
  wrapped.SetPreWrapMode(WrapMode::Loop);
  wrapped.SetPostWrapMode(WrapMode::PingPong);
  const float inf = std::numeric_limits<float>::infinity();
  // In order: the bare number form, a single key that cannot use it, finite slopes, steps, wrap
  // modes and no keys at all.
  const AnimationCurve curves[] = {
      AnimationCurve({{0, 4, 0, 0}}),
      AnimationCurve({{0.5f, 4, 1, 1}}),
      AnimationCurve::Linear(0, 0, 1, 3),
      AnimationCurve({{0, 1, 0, inf}, {1, 2, inf, 0.5f}, {3, 0, 2, 0}}),
      wrapped,
      AnimationCurve(),
  };
  for (const AnimationCurve& curve : curves) {
    const Json written = WriteField(curve);
    SCOPED_TRACE(written.dump());
    Testing::LogCapture log;
    const AnimationCurve back = Read(written.dump().c_str(), AnimationCurve::Constant(0, 1, 9));
    EXPECT_TRUE(log.Lines().empty());
    // Has to end the test on a mismatch, because the loop below indexes both key lists up to this
    // length.
    ASSERT_EQ(back.Length(), curve.Length());
    for (int i = 0; i < curve.Length(); ++i) {
      const Keyframe &a = curve.Keys()[i], &b = back.Keys()[i];
      EXPECT_EQ(b.time, a.time);
      EXPECT_EQ(b.value, a.value);
      // Exact comparison also covers steps: infinity is written as "step" and comes back equal to
      // itself.
      EXPECT_EQ(b.inTangent, a.inTangent);
      EXPECT_EQ(b.outTangent, a.outTangent);
    }
    EXPECT_EQ(back.PreWrapMode(), curve.PreWrapMode());
    EXPECT_EQ(back.PostWrapMode(), curve.PostWrapMode());
  }
}

}  // namespace
