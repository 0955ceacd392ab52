// The clock is read from what the kernel writes; anything else, missing or malformed, is
// "unknown" (-1) and never a throw.
#include "engine/core/ProcessorFrequency.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using Engine::ProcessorFrequency;

// Feeds FromCpuInfo a table of texts. 2399.998 rounds to 2400, the first of two good lines wins,
// and an empty value passes the search on to 1800.4, giving 1800. A word, a negative number, a
// missing colon and a text without the line all end in -1.
TEST(ProcessorFrequency, TheFirstReadableCpuMhzLineOfTheCpuInfoTextCounts) {
  struct Row {
    const char* text;
    int mhz;
  };
  // clang-format off
  const Row rows[] = {
      {"processor\t: 0\nmodel name\t: Some CPU\ncpu MHz\t\t: 2399.998\ncache size\t: 512 KB\n", 2400},
      {"cpu MHz\t\t: 3000.000\ncpu MHz\t\t: 1200.000\n",                                      3000},
      {"cpu MHz\t\t: \ncpu MHz\t\t: 1800.4\n",                                                 1800},
      {"cpu MHz\t\t: fast\n",                                                                  -1},
      {"cpu MHz\t\t: -5\n",                                                                    -1},
      {"cpu MHz 2400\n",                                                                       -1},
      {"processor\t: 0\nBogoMIPS\t: 48.00\n",                                                  -1},
      {"",                                                                                     -1},
  };
  // clang-format on
  for (const Row& row : rows) EXPECT_EQ(ProcessorFrequency::FromCpuInfo(row.text), row.mhz) << row.text;
}

// Runs Read on real files to check the order of the two sources: 2100 from cpuinfo beats 1800 from
// the other file, which counts only when cpuinfo is silent or missing.
TEST(ProcessorFrequency, TheCpufreqFolderSpeaksWhereCpuInfoIsSilentAndMissingFilesMeanUnknown) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() /
                       ("tc-cpufreq-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::create_directories(dir);
  auto write = [&](const char* name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before Read
    // opens the file.
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  };
  const std::string withMhz = write("withMhz", "cpu MHz\t\t: 2100.0\n");
  const std::string silent = write("silent", "processor\t: 0\nBogoMIPS\t: 48.00\n");
  const std::string kilohertz = write("khz", "1800000\n");
  const std::string garbage = write("garbage", "\x01\x02 not a number");
  const std::string missing = (dir / "missing").string();
  struct Row {
    std::string cpuInfo, maxFrequency;
    int mhz;
  };
  // The last row passes the directory itself as both files, which must also end in -1.
  const Row rows[] = {
      {withMhz, kilohertz, 2100}, {silent, kilohertz, 1800}, {missing, kilohertz, 1800},
      {silent, garbage, -1},      {missing, missing, -1},    {dir.string(), dir.string(), -1},
  };
  for (const Row& row : rows)
    EXPECT_EQ(ProcessorFrequency::Read(row.cpuInfo, row.maxFrequency), row.mhz)
        << row.cpuInfo << " " << row.maxFrequency;
  // Reached even when a row fails, since EXPECT_EQ does not leave the test.
  fs::remove_all(dir);
}
