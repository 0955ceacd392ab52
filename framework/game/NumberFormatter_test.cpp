/*
 * Checks the short texts through a table of plain, rounded and extreme values, then the carry into
 * the next suffix on its own.
 */
#include "framework/game/NumberFormatter.h"

#include <gtest/gtest.h>

#include <limits>

using Game::Scripts::Additional::NumberFormatter;

TEST(NumberFormatterTest, ShortTextsOfCounts) {
  const struct {
    int value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {999, "999"},
      {-5000, "-5000"},
      {std::numeric_limits<int>::min(), "-2147483648"},
      {1000, "1K"},
      {1050, "1.1K"},  // rounds as the float reads, half away from zero
      {1250, "1.3K"},
      {1949, "1.9K"},
      {15500, "15.5K"},
      {999949, "999.9K"},
      {1000000, "1M"},
      {2500000, "2.5M"},
      {999999999, "1B"},  // single precision makes it one thousand million
      {std::numeric_limits<int>::max(), "2.1B"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberFormatter::Format(c.value), c.text) << c.value;
}

TEST(NumberFormatterTest, MantissaRoundingUpToOneThousandCarriesIntoTheNextSuffix) {
  // 999950 scales to 999.95, which rounds to 10000 tenths; the power moves from K to M and the
  // tenths become 10, hence "1M".
  for (int value : {999950, 999999}) EXPECT_EQ(NumberFormatter::Format(value), "1M") << value;
  EXPECT_EQ(NumberFormatter::Format(999950000), "1B");
  // Checked directly, since the largest int only reaches "2.1B".
  EXPECT_EQ(NumberFormatter::suffixes[4], "T");
}
