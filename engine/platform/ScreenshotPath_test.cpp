/*
 * Checks screenshot names against a table of results: relative ones land under the profile,
 * absolute ones stay, and the rest are refused with a reason.
 */
#include <gtest/gtest.h>

#include "engine/platform/ScreenshotPath.h"

namespace fs = std::filesystem;
using Engine::Platform::ResolveScreenshotPath;

TEST(ScreenshotPath, RelativeGoesUnderTheProfileAbsoluteStaysAndOthersAreRefused) {
  struct Row {
    const char* name;
    const char* path;    // empty: refused
    const char* reason;  // a part of the refusal
  };
  const Row rows[] = {
      {"shot.png", "/p/screenshots/shot.png", ""},
      {"runs/1/shot.png", "/p/screenshots/runs/1/shot.png", ""},
      {"/tmp/shots/end.png", "/tmp/shots/end.png", ""},
      {"../outside.png", "", "without '..'"},
      {"a/./b.png", "", "without '..' or '.'"},
      {"shot.bmp", "", "ending in .png"},
      {"", "", "ending in .png"},
  };
  for (const Row& row : rows) {
    fs::path out;
    std::string error;
    // The profile folder "/p" need not exist, since the path is only put together.
    const bool resolved = ResolveScreenshotPath(row.name, "/p", out, error);
    // An empty expected path marks a refusal, so one table serves both outcomes.
    EXPECT_EQ(resolved, *row.path != '\0') << row.name;
    if (resolved) EXPECT_EQ(out, fs::path(row.path)) << row.name;
    else EXPECT_NE(error.find(row.reason), std::string::npos) << row.name << ": " << error;
  }
}
