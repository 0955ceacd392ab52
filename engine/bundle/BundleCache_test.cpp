/*
 * Tests the bundle cache through real files in the current runtime's cache folder. One test
 * follows two versions of a bundle from storing to clearing, so its steps depend on their order;
 * the other checks addresses that give no file name.
 */
#include "engine/bundle/BundleCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

const std::string url = "https://cdn.example/AndroidBundles/3/english.locale";
// Only the last word is set, so the file names are 31 zeros followed by 1 or 2.
const Hash128 v1(0, 0, 0, 1), v2(0, 0, 0, 2);

TEST(BundleCache, KeepsVersionsByFileNameAndHash) {
  Testing::TestWorld world;
  EXPECT_FALSE(BundleCache::IsCached(url, v1));
  ASSERT_TRUE(BundleCache::Store(url, v1, "one"));
  ASSERT_TRUE(BundleCache::Store("https://other.example/x/english.locale", v2, "two"));
  EXPECT_TRUE(BundleCache::IsCached(url, v1));
  EXPECT_TRUE(BundleCache::IsCached(url, v2)) << "the key is the file name, not the whole address";
  std::string bytes;
  ASSERT_TRUE(BundleCache::TryRead(url, v1, bytes));
  EXPECT_EQ(bytes, "one");
  EXPECT_EQ(BundleCache::PathOf(url, v1),
            Application::TemporaryCachePath() + "/Bundles/english.locale/00000000000000000000000000000001.bundle");

  // Both versions are stored by now, so this shows that one goes while the other stays.
  BundleCache::ClearOtherCachedVersions(url, v2);
  EXPECT_FALSE(BundleCache::IsCached(url, v1));
  EXPECT_TRUE(BundleCache::IsCached(url, v2));
  BundleCache::ClearAllCachedVersions(url);
  EXPECT_FALSE(BundleCache::IsCached(url, v2));
}

TEST(BundleCache, AnAddressWithoutAValidFileNameIsNeverCached) {
  Testing::TestWorld world;
  Testing::LogCapture log;
  // Each address fails in FileName for its own reason: nothing after the last slash, the parent
  // folder's name, and a backslash, which asset names may not contain.
  for (const std::string bad : {"https://cdn.example/", "https://cdn.example/..", "https://cdn.example/a\\b"}) {
    EXPECT_TRUE(BundleCache::FileName(bad).empty()) << bad;
    EXPECT_FALSE(BundleCache::Store(bad, v1, "x")) << bad;
    EXPECT_FALSE(BundleCache::IsCached(bad, v1)) << bad;
  }
  EXPECT_FALSE(fs::exists(Application::TemporaryCachePath() + "/english.locale"));
}

}  // namespace
