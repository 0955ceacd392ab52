#include <gtest/gtest.h>

#include "CommandLine.h"

using TowerClimb::CommandLine;

TEST(CommandLine, ParsesOptionsAndRejectsBadOnes) {
  CommandLine c;
  std::string error;
  ASSERT_TRUE(CommandLine::Parse({"--headless", "--script", "a.scenario", "--frames", "120", "--platform", "IPhonePlayer",
                                  "--seed", "7", "--profile", "/tmp/p"},
                                 c, error));
  EXPECT_TRUE(c.headless);
  EXPECT_EQ(c.script, "a.scenario");
  EXPECT_EQ(c.frames, 120u);
  EXPECT_EQ(c.platform, "IPhonePlayer");
  EXPECT_EQ(c.seed, 7u);
  EXPECT_EQ(c.profileDir, "/tmp/p");

  struct Row {
    std::vector<std::string> args;
    const char* error;
  };
  const Row rows[] = {
      {{"--frames", "-3"}, "--frames needs a whole number"},
      {{"--frames"}, "--frames needs a value"},
      {{"--platform", "Amiga"}, "unknown platform 'Amiga'"},
      {{"--seed", "99999999999"}, "--seed needs a whole number"},
      {{"--bogus"}, "unknown option '--bogus'"},
  };
  for (const Row& row : rows) {
    CommandLine bad;
    std::string why;
    EXPECT_FALSE(CommandLine::Parse(row.args, bad, why)) << row.error;
    EXPECT_NE(why.find(row.error), std::string::npos) << why;
  }
}
