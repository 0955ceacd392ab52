/*
 * Feeds timed lines through a fresh limiter for every case and checks how many pass and which
 * summaries come out.
 */
#include "engine/net/LogRateLimit.h"

#include <gtest/gtest.h>

namespace Engine::Net {
namespace {

TEST(LogRateLimit, LetsAFewLinesOfEachKindThroughPerIntervalAndCountsTheRest) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, std::uint64_t>> lines;  // kind, ms
    int allowed;
    std::vector<std::string> summaries;  // taken at 5000 ms
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"under the limit", {{"refused", 0}, {"refused", 10}}, 2, {}},
      {"a burst", {{"refused", 0}, {"refused", 1}, {"refused", 2}, {"refused", 3}, {"refused", 4}}, 3,
       {"server: 2 more \"refused\" lines held back in 1000 ms"}},
      {"kinds apart", {{"refused", 0}, {"refused", 1}, {"refused", 2}, {"kicked", 3}, {"kicked", 4}}, 5, {}},
      {"a new interval", {{"refused", 0}, {"refused", 1}, {"refused", 2}, {"refused", 3}, {"refused", 1000},
                          {"refused", 1001}}, 5, {}},
  };
  // clang-format on
  for (const auto& test : cases) {
    // Three lines per 1000 ms: the burst of five passes three and holds two, while the split kinds
    // pass all five because each has its own count.
    LogRateLimit limit(3, 1000);
    int allowed = 0;
    for (const auto& [kind, ms] : test.lines) allowed += limit.Allow(kind, ms) ? 1 : 0;
    EXPECT_EQ(allowed, test.allowed) << test.name;
    auto summaries = limit.TakeSummaries(5000);
    // Lines at 0 to 3 ms pass three and hold one; the line at 1000 closes that interval inside
    // Allow, and it and the next one pass, making five. The summary is compared here, not through
    // the table.
    if (std::string(test.name) == "a new interval") {
      // The held-back line of the first interval is reported when the second begins.
      ASSERT_EQ(summaries.size(), 1u) << test.name;
      EXPECT_EQ(summaries[0], "server: 1 more \"refused\" lines held back in 1000 ms");
    } else {
      EXPECT_EQ(summaries, test.summaries) << test.name;
    }
    EXPECT_TRUE(limit.TakeSummaries(5001).empty()) << test.name << ": a summary twice";
  }
}

}  // namespace
}  // namespace Engine::Net
