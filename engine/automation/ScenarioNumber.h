#pragma once
// ScenarioNumber: reads the numbers of scenario steps strictly, as decimals within a range.
// "nan", "inf", hexadecimal and numbers outside the step's range are refused, so a typo fails
// its line with a message instead of waiting for ever or running no frames at all.
#include <cstdint>
#include <string>

namespace Engine::Automation {

class ScenarioNumber {
 public:
  // An hour of game time: longer than any scenario needs, so a longer wait is a typo.
  static constexpr double kMaxSeconds = 3600;
  // About four and a half hours at 60 frames a second.
  static constexpr std::int64_t kMaxFrames = 1'000'000;
  // Far outside any screen, yet exact as a float.
  static constexpr double kMaxScreenCoordinate = 1'000'000;
  // Far outside any level, yet within what a float holds.
  static constexpr double kMaxWorldCoordinate = 1e9;

  // A decimal number ("-1.5", "2e3") from `min` to `max`. On failure `problem` says what was
  // expected: "'nan' is not <what> from 0 to 3600".
  static bool Read(const std::string& text, const char* what, double min, double max, double& out,
                   std::string& problem);
  static bool Read(const std::string& text, const char* what, double min, double max, float& out, std::string& problem);
  // A decimal within a level's reach, for positions, angles and the values conditions compare:
  // what Read takes, with no message wanted.
  static bool Plain(const std::string& text, float& out);
  // A whole decimal number ("12", never "1.5" or "1e3") from `min` to `max`.
  static bool ReadWhole(const std::string& text, const char* what, std::int64_t min, std::int64_t max,
                        std::int64_t& out, std::string& problem);
};

}  // namespace Engine::Automation
