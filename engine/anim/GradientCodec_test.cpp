/*
 * Checks the gradient format in three ways: accepted forms evaluate to the right colours, bad
 * values warn and change nothing, and written gradients read back alike. Reads start from a green
 * to red gradient, so a result shows whether the target was replaced or kept. Log captures around
 * them catch the warnings, or prove that there were none.
 */
#include "engine/anim/GradientCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/Expect.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;
using Engine::Testing::ExpectNear;

namespace {

constexpr float kTolerance = 1e-5f;

struct Sample {
  float time;
  Color color;
};

// Parses the text and reads it over start, which is returned as the codec left it. The name given
// to the context appears at the front of its warnings.
Gradient Read(const char* text, Gradient start = {}) {
  LoadContext ctx("gradient.json");
  ReadField(Json::parse(text), start, ctx);
  return start;
}

const Gradient kGreenToRed = Gradient::TwoColors(Color::Green(), Color::Red());

TEST(GradientCodec, ReadsColoursAndKeyLists) {
  struct Row {
    const char* name;
    const char* json;
    std::vector<Sample> samples;
  };
  // The byte 80 in the first row is 128, hence an alpha of 128 / 255. The unsorted keys become red
  // at 0 and blue at 1, so time 0.25 is three quarters red. In the fixed row 0.25 comes before the
  // first key and takes it, while 0.75 takes the key at 1.
  const Row rows[] = {
      {"a bare colour text is constant",
       R"("#FF000080")",
       {{0, {1, 0, 0, 128 / 255.0f}}, {1, {1, 0, 0, 128 / 255.0f}}}},
      {"a bare colour array is constant and opaque", "[0, 1, 0]", {{0.3f, Color::Green()}}},
      {"colour and alpha keys, as pairs and objects",
       R"({"colorKeys": [[0, "#FF0000"], {"time": 1, "color": [0, 0, 1]}], "alphaKeys": [[0, 1], {"time": 1, "alpha": 0}]})",
       {{0, Color::Red()}, {0.5f, {0.5f, 0, 0.5f, 0.5f}}, {1, {0, 0, 1, 0}}}},
      {"without alpha keys the colours' alphas fade",
       R"({"colorKeys": [[0, [1, 1, 1, 1]], [1, [1, 1, 1, 0]]]})",
       {{0.5f, {1, 1, 1, 0.5f}}}},
      {"keys are sorted by time",
       R"({"colorKeys": [[1, "#0000FF"], [0, "#FF0000"]]})",
       {{0.25f, {0.75f, 0, 0.25f, 1}}}},
      {"fixed mode takes the next key",
       R"({"colorKeys": [[0.5, "#FF0000"], [1, "#0000FF"]], "mode": "Fixed"})",
       {{0.25f, Color::Red()}, {0.75f, Color::Blue()}}},
      {"no keys is white", "{}", {{0.5f, Color::White()}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Testing::LogCapture log;
    const Gradient gradient = Read(row.json, kGreenToRed);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    for (const Sample& s : row.samples)
      ExpectNear(gradient.Evaluate(s.time), s.color, "at " + std::to_string(s.time), kTolerance);
  }
}

TEST(GradientCodec, BadValuesAreReportedAndLeaveTheGradient) {
  struct Row {
    const char* json;
    const char* warning;
  };
  // The expected texts may stop short, as they are only searched for within the log. The key at
  // 1.5 fails on its time before its colour is looked at, and indices in messages count from 0.
  const Row rows[] = {
      {"5", "expected a colour or"},
      {"[1, 0]", "expected a colour or"},
      {R"({"colorKeys": [[1.5, "#FF0000"]]})", "colour key 0: a key time must be a number in 0..1"},
      {R"({"colorKeys": [[0, "#FF0000"], [1, "red"]]})", "colour key 1: bad color"},
      {R"({"colorKeys": [{"time": 0, "colour": [1, 0, 0]}]})", "colour key 0: a key must be [time, color]"},
      {R"({"alphaKeys": [[0, 2]]})", "alpha key 0: bad alpha"},
      {R"({"alphaKeys": {"time": 0, "alpha": 1}})", "alphaKeys must be an array"},
      {R"({"colorKeys": [], "mode": "Smooth"})", "mode must be Blend or Fixed"},
      {R"({"colours": []})", "unknown gradient field 'colours'"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.json);
    Testing::LogCapture log;
    const Gradient gradient = Read(row.json, kGreenToRed);
    EXPECT_TRUE(log.Contains("gradient.json: bad gradient: " + std::string(row.warning)));
    // Half way from green to red, which is the starting gradient and not the white of a default
    // one.
    ExpectNear(gradient.Evaluate(0.5f), {0.5f, 0.5f, 0, 1}, "unchanged", kTolerance);
  }
}

TEST(GradientCodec, WrittenGradientsReadBackTheSame) {
  // The alpha keys are out of order on purpose, and their times differ from the colour keys'
  // times.
  Gradient fixed({{Color::Red(), 0.2f}, {Color::Green(), 0.6f}, {Color::Blue(), 1}}, {{1, 0}, {0.25f, 0.5f}});
  fixed.SetMode(GradientMode::Fixed);
  // The first gradient fits the short colour form. The second is just as constant but has its keys
  // at 0.5, so it must take the long form to keep them. The last has no keys and must come back
  // empty, not as green to red.
  const Gradient gradients[] = {
      Gradient({{{0.2f, 0.4f, 0.6f, 1}, 0}}, {{0.3f, 0}}),
      Gradient({{Color::Red(), 0.5f}}, {{0.3f, 0.5f}}),
      Gradient::TwoColors(Color::Red(), {0, 0, 1, 0}),
      fixed,
      Gradient(),
  };
  for (const Gradient& gradient : gradients) {
    const Json written = WriteField(gradient);
    SCOPED_TRACE(written.dump());
    Testing::LogCapture log;
    // Goes through text, so the printing and parsing of the numbers is tested too.
    const Gradient back = Read(written.dump().c_str(), kGreenToRed);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(back.Mode(), gradient.Mode());
    EXPECT_EQ(back.ColorKeys().size(), gradient.ColorKeys().size());
    EXPECT_EQ(back.AlphaKeys().size(), gradient.AlphaKeys().size());
    // For the fixed gradient these times fall before, between and after its inner keys, and 0.5
    // lands exactly on an alpha key.
    for (float t : {0.0f, 0.1f, 0.3f, 0.5f, 0.7f, 1.0f})
      ExpectNear(back.Evaluate(t), gradient.Evaluate(t), "at " + std::to_string(t), kTolerance);
  }
}

}  // namespace
