/*
 * Pins down the text that TextFormatter gives for single values and for whole patterns. The
 * single-value tests share one table shape and one helper, which requires both a true return and
 * the exact text. Patterns go through TryFormat with a list of arguments, then through Format with
 * the arguments passed directly. The last test covers patterns that cannot be filled in: Format
 * hands them back as written and logs one error that quotes them.
 */
#include "engine/io/TextFormatter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// The literal's C++ type is part of each case. A float is rounded to seven digits by default and a
// double to fifteen, so dropping an f suffix changes what a row tests.
struct ValueCase {
  FormatArgument value;
  const char* format;
  const char* expected;
};

void ExpectTexts(const std::vector<ValueCase>& cases) {
  for (const auto& c : cases) {
    std::string out;
    EXPECT_TRUE(TextFormatter::TryToText(c.value, c.format, out)) << c.format;
    EXPECT_EQ(out, c.expected) << "format \"" << c.format << "\", expected " << c.expected;
  }
}

// An empty format drops trailing zeros and turns to an exponent for very small or large values:
// 0.0001f stays plain while 0.00001f becomes 1E-05. 123456789.0f has more whole digits than the
// seven a float shows, so it is rounded to 1.234568E+08. The "text" row carries F2 to show that a
// string ignores a number format.
TEST(TextFormatter, DefaultTextOfNumbersAndValues) {
  ExpectTexts({
      {1.25f, "", "1.25"},
      {1.5f, "", "1.5"},
      {1.0f, "", "1"},
      {0.1f, "", "0.1"},  // seven digits hide the float's binary tail
      {1.0f / 3.0f, "", "0.3333333"},
      {0.1 + 0.2, "", "0.3"},  // fifteen digits for a double
      {-2.75, "", "-2.75"},
      {0.0001f, "", "0.0001"},
      {0.00001f, "", "1E-05"},
      {1e20, "", "1E+20"},
      {123456789.0f, "", "1.234568E+08"},
      {-0.0f, "", "0"},
      {std::numeric_limits<float>::quiet_NaN(), "", "NaN"},
      {-std::numeric_limits<double>::infinity(), "", "-Infinity"},
      {42, "", "42"},
      {-7, "", "-7"},
      {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
      {std::numeric_limits<std::uint64_t>::max(), "", "18446744073709551615"},
      {true, "", "True"},
      {false, "", "False"},
      {"text", "F2", "text"},
      {nullptr, "", ""},
  });
}

// The digits after the letter mean different things. For F, N, P and E they count decimals; for G
// they count significant digits, so 12345 with G2 is 1.2E+04. For D and X they are a minimum width
// that leaves out the sign, so -5 with D3 is -005. X shows a negative integer as 64 bits, hence
// sixteen F digits for -1.
TEST(TextFormatter, StandardNumberFormats) {
  ExpectTexts({
      {2.5f, "F0", "3"},  // halves go away from zero
      {-2.5, "F0", "-3"},
      {0.125, "F2", "0.13"},
      {12.345f, "F1", "12.3"},
      {12.35f, "F1", "12.4"},
      {9.96, "F1", "10.0"},
      {-0.04, "F1", "0.0"},  // no sign on a value that rounds to zero
      {7, "F1", "7.0"},
      {3.14159, "F", "3.14"},
      {5, "D2", "05"},
      {123, "D2", "123"},
      {-5, "D3", "-005"},
      {45, "D3", "045"},
      {1234567.891, "N2", "1,234,567.89"},
      {-1234, "N0", "-1,234"},
      {0.456, "P1", "45.6 %"},
      {1, "P0", "100 %"},
      {1234.5678, "E2", "1.23E+003"},
      {0, "E1", "0.0E+000"},
      {0.000123, "e3", "1.230e-004"},
      {12345, "G2", "1.2E+04"},
      {255, "X", "FF"},
      {255, "x4", "00ff"},
      {-1, "X", "FFFFFFFFFFFFFFFF"},
      {0.1f, "R", "0.1"},
      {1.0 / 3.0, "R", "0.3333333333333333"},
  });
}

// A 0 in the format forces a digit and a # shows one only when it matters, so 0 with "#" is empty.
// Rounding starts from the float's seven-digit decimal text: 1.005f is stored slightly below
// 1.005, yet gives 1.01 where rounding the stored value would give 1.00. A section after a
// semicolon replaces the sign, so -5 prints as (5).
TEST(TextFormatter, CustomNumberFormats) {
  ExpectTexts({
      {1.25f, "0.#", "1.3"},
      {15.5f, "0.#", "15.5"},
      {2.0f, "0.#", "2"},
      {0.04, "0.#", "0"},
      {999.96f, "0.#", "1000"},
      {1.005f, "0.00", "1.01"},
      {3.0, "0.00", "3.00"},
      {-0.5, "0.00", "-0.50"},
      {2.1f, "0.##", "2.1"},
      {2.125, "0.##", "2.13"},
      {7.0, "0.##", "7"},
      {125.4f, "00", "125"},
      {5.4f, "00", "05"},
      {59.6f, "00", "60"},
      {-3, "00", "-03"},
      {0, "#", ""},
      {0.5, "#.##", ".5"},
      {1234567, "#,##0", "1,234,567"},
      {12, "#,##0.0", "12.0"},
      {0.256, "0%", "26%"},
      {5, "'#'0", "#5"},
      {5, "\\#0", "#5"},
      {5551234, "###-####", "555-1234"},
      {-5, "0;(0)", "(5)"},
      {0, "0;(0);zero", "zero"},
      {12.5, "0 'pts'", "13 pts"},
  });
}

TEST(TextFormatter, CompositeFormats) {
  struct Case {
    std::string pattern;
    std::vector<FormatArgument> args;
    const char* expected;
  };
  // A positive width pads on the left and a negative one on the right. 99.95f is stored just under
  // 99.95 and still gives 100.0, the same decimal rounding as in the custom formats.
  const Case cases[] = {
      {"{0:00}:{1:00}", {2.0f, 5.4f}, "02:05"},
      {"{0:D2}:{1:D2}:{2:D3}", {62, 3, 45}, "62:03:045"},
      {"{0}_{1}",
       {"ActivateCheckPoint", "scene_name:GameScene;checkpoint_id:4"},
       "ActivateCheckPoint_scene_name:GameScene;checkpoint_id:4"},
      {"Room#{0}{1}{2}", {1, 22, 333}, "Room#122333"},
      {"{0:0.#}{1}", {1.25f, "K"}, "1.3K"},
      {"{1} then {0} then {1}", {"a", "b"}, "b then a then b"},
      {"{{literal}} {0}", {7}, "{literal} 7"},
      {"[{0,5}] [{0,-5}]", {42}, "[   42] [42   ]"},
      {"[{0,3}]", {"\xd0\xaf"}, "[  \xd0\xaf]"},  // padding counts characters, not bytes
      {"{0:F1}%", {99.95f}, "100.0%"},
      {"no placeholders", {}, "no placeholders"},
  };
  for (const auto& c : cases) {
    std::string out;
    EXPECT_TRUE(TextFormatter::TryFormat(c.pattern, c.args, out)) << c.pattern;
    EXPECT_EQ(out, c.expected) << c.pattern;
  }
  EXPECT_EQ(TextFormatter::Format("{0:F1} / {1}", 2.25f, 7), "2.3 / 7");
}

TEST(TextFormatter, MalformedPatternsAreLoggedAndKeptAsWritten) {
  struct Case {
    std::string pattern;
    const char* expected;
  };
  // Every pattern is given the single float 1.5f, so index 1 is out of range and D2 meets a value
  // of the wrong type.
  const Case cases[] = {
      {"{1}", "{1}"},                            // no such argument
      {"{x}", "{x}"},                            // not an index
      {"{}", "{}"},       {"{0:D2}", "{0:D2}"},  // D takes integers only; the argument is a float
      {"a {0", "a {0"},                          // unclosed
      {"a } b", "a } b"},                        // lone closing brace
      {"{0,x}", "{0,x}"},
  };
  std::vector<std::string> errors;
  auto handler = Log::MessageReceived().Add([&](const std::string& text, const std::string&, LogType type) {
    if (type == LogType::Error) errors.push_back(text);
  });
  for (const auto& c : cases) {
    // Emptied for each pattern, so the count below covers this pattern alone.
    errors.clear();
    EXPECT_EQ(TextFormatter::Format(c.pattern, 1.5f), c.expected) << c.pattern;
    ASSERT_EQ(errors.size(), 1u) << c.pattern;
    EXPECT_NE(errors[0].find(c.pattern), std::string::npos) << errors[0];
  }
  Log::MessageReceived().Remove(handler);
}

}  // namespace
}  // namespace Engine
