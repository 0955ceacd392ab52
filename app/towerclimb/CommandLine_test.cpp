/*
 * Checks the command line from two sides: what Parse accepts and refuses, and whether the README
 * still agrees with the program. The parsing test needs no files, but the README test reads the
 * source tree through SourceFile, under the TC_SOURCE_DIR set by the build. Changing the usage
 * text or the example scenario therefore means changing README.md too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "CommandLine.h"

using TowerClimb::CommandLine;

TEST(CommandLine, ParsesOptionsAndRejectsBadOnes) {
  CommandLine c;
  std::string error;
  ASSERT_TRUE(CommandLine::Parse({"--headless", "--script", "a.scenario", "--frames", "120", "--platform",
                                  "IPhonePlayer", "--seed", "7", "--profile", "/tmp/p"},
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
  // Each error is only a part of the expected message, so the wording after it may change. The
  // seed 99999999999 has 11 digits, so it passes ParseUnsigned and is refused by the 32-bit bound.
  const Row rows[] = {
      {{"--frames", "-3"}, "--frames needs a whole number"},
      {{"--frames"}, "--frames needs a value"},
      {{"--platform", "Amiga"}, "unknown platform 'Amiga'"},
      {{"--seed", "99999999999"}, "--seed needs a whole number from 1"},
      {{"--seed", "0"}, "--seed needs a whole number from 1"},
      {{"--realtime", "--virtual-clock"}, "choose opposite clocks"},
      {{"--bogus"}, "unknown option '--bogus'"},
  };
  for (const Row& row : rows) {
    CommandLine bad;
    std::string why;
    EXPECT_FALSE(CommandLine::Parse(row.args, bad, why)) << row.error;
    EXPECT_NE(why.find(row.error), std::string::npos) << why;
  }
}

namespace {

// A file that cannot be opened gives an empty string, which is why callers assert on empty first.
std::string SourceFile(const std::string& path) {
  std::ifstream in(std::string(TC_SOURCE_DIR) + "/" + path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// The README shows the options as --help prints them, and its example scenario is the one
// the scenario tests play against the shipped game.
TEST(CommandLine, ReadmeShowsTheUsageAndTheTestedExampleScenario) {
  const std::string readme = SourceFile("README.md");
  ASSERT_FALSE(readme.empty());
  // Searching with both fences makes the whole block match, so an extra line in the README fails
  // as well.
  EXPECT_NE(readme.find("```\n" + CommandLine::Usage() + "```\n"), std::string::npos)
      << "README.md's options block differs from CommandLine::Usage():\n"
      << CommandLine::Usage();
  const std::string example = SourceFile("tests/scenarios/readme-example.scenario");
  ASSERT_FALSE(example.empty());
  EXPECT_NE(readme.find("```\n" + example + "```\n"), std::string::npos)
      << "README.md's example scenario differs from tests/scenarios/readme-example.scenario";
}
