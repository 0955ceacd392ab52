#pragma once
// Near-equality checks of the engine's value types for tests. Each compares every component
// within a tolerance and, on a miss, fails the running test at the caller's line with both
// values whole and the text that says which check it was, so a table row or a loop step
// that misses is named. They never stop the test (like EXPECT_NEAR).
//
// Header-only on purpose: Google Test is a static library here, and a copy of it inside the
// shared engine_testing would report failures to a test registry nobody reads.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <source_location>
#include <sstream>
#include <string_view>

#include "engine/core/MathTypes.h"

namespace Engine::Testing {

// World units: far below any visible error, above the float error of a few transforms.
inline constexpr float kNearTolerance = 1e-3f;

namespace Detail {

struct NearComponent {
  const char* name;
  float actual, expected;
};

inline void ExpectComponentsNear(std::initializer_list<NearComponent> components, std::string_view what,
                                 float tolerance, const std::source_location& where) {
  std::ostringstream misses;
  for (const NearComponent& c : components) {
    const float off = std::fabs(c.actual - c.expected);
    if (!(off <= tolerance))  // written so that a NaN misses
      misses << "\n  " << c.name << ": " << c.actual << " vs " << c.expected << " (" << off << " apart)";
  }
  if (misses.str().empty()) return;
  std::ostringstream actual, expected, message;
  for (const NearComponent& c : components) {
    const char* separator = &c == components.begin() ? "" : ", ";
    actual << separator << c.actual;
    expected << separator << c.expected;
  }
  message << what << (what.empty() ? "" : ": ") << "more than " << tolerance << " apart\n  actual:   (" << actual.str()
          << ")\n  expected: (" << expected.str() << ")" << misses.str();
  ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << message.str();
}

}  // namespace Detail

inline void ExpectNear(Vector3 actual, Vector3 expected, std::string_view what, float tolerance = kNearTolerance,
                       std::source_location where = std::source_location::current()) {
  Detail::ExpectComponentsNear({{"x", actual.x, expected.x}, {"y", actual.y, expected.y}, {"z", actual.z, expected.z}},
                               what, tolerance, where);
}

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = kNearTolerance,
                       std::source_location where = std::source_location::current()) {
  ExpectNear(actual, expected, std::string_view(), tolerance, where);
}

inline void ExpectNear(Color actual, Color expected, std::string_view what, float tolerance = kNearTolerance,
                       std::source_location where = std::source_location::current()) {
  Detail::ExpectComponentsNear({{"r", actual.r, expected.r},
                                {"g", actual.g, expected.g},
                                {"b", actual.b, expected.b},
                                {"a", actual.a, expected.a}},
                               what, tolerance, where);
}

}  // namespace Engine::Testing
