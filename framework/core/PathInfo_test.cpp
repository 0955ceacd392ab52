/*
 * Checks the strings PathInfo produces for text identifiers, bundle addresses and platform
 * folders, along with its equality and hash. The tests write project settings where the case
 * depends on them, then launch, and only then build paths, since roots and local languages come
 * from those settings.
 */
#include "framework/core/PathInfo.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "framework/core/LocalizationFixture.h"

using namespace ORBEX;
using L = Languages::Language;
using Engine::RuntimePlatform;

namespace {

class PathInfoTest : public ORBEX::Testing::LocalizationFixture {};

TEST_F(PathInfoTest, TextIdentifiers) {
  WriteSettings(R"("localized_local_storage": ["Russian"], "global_bundle_storage_path": "https://cdn.example/game/")");
  Launch();
  // Russian is the only language listed as local, so the flags decide each result: Russian with
  // local reading allowed is cut to "texts/Textrussian", without it the full address stays, and
  // forcing cuts English as well.
  const struct {
    PathInfo path;
    L lang;
    bool allowLocal, forceLocal;
    const char* expected;
  } rows[] = {
      {{"LanguageText/Text", ""}, L::English, true, false, "LanguageText/Textenglish"},
      {{"LanguageText/Text", ""}, L::Russian, true, false, "LanguageText/Textrussian"},
      {{"https://texts.example/live/texts/Text", ""}, L::Russian, true, false, "texts/Textrussian"},
      {{"https://texts.example/live/texts/Text", ""},
       L::Russian,
       false,
       false,
       "https://texts.example/live/texts/Textrussian"},
      {{"https://texts.example/live/texts/Text", ".v2"}, L::English, true, true, "texts/Textenglish.v2"},
      {{"Text", ""}, L::Russian, true, false, "Textrussian"},  // fewer than two separators: whole
      {{"main", "_sounds"}, L::English, true, false, "https://cdn.example/game/english_sounds"},
      {{"", "base"}, L::None, true, false, "base"},
  };
  // The prefix is printed on failure to show which row broke.
  for (const auto& row : rows)
    EXPECT_EQ(row.path.PathResource(row.lang, row.allowLocal, row.forceLocal), row.expected) << row.path.prefix;
}

TEST_F(PathInfoTest, AddressesWithPlatformAndVersionFolders) {
  WriteSettings(R"("localized_local_storage": ["Russian"])");
  // Launching as Android is what makes the one-argument Path choose "AndroidBundles" below.
  Launch({"English", "1.0.0", RuntimePlatform::Android});
  const std::string streaming = Engine::Application::StreamingAssetsPath();
  // The marker "main" resolves to an empty root under these settings, so the path falls back to
  // the streaming-assets folder.
  EXPECT_EQ(PathInfo("sounds", false).Path(L::English), streaming + "/AndroidBundles/englishsounds");
  EXPECT_EQ(PathInfo("https://cdn.example/b/", "_fx").Path(L::English, "AndroidBundles", "7", false),
            "https://cdn.example/b/AndroidBundles/7/english_fx");
  // Russian is read locally, so its web prefix is ignored and the version "7" disappears from the
  // path.
  EXPECT_EQ(PathInfo("https://cdn.example/b/", "_fx").Path(L::Russian, "AndroidBundles", "7", false),
            streaming + "/AndroidBundles/russian_fx");  // kept in the application
  // The local root "root" goes unused because the prefix supplies a root, and the empty platform
  // and version add no folders.
  EXPECT_EQ(PathInfo("https://cdn.example/b/", "_fx").Path(L::English, "root", "", "", false, true),
            "https://cdn.example/b/english_fx");
  EXPECT_EQ(PathInfo("https://cdn.example/b/", "_fx").ToString(), "https://cdn.example/b/_fx");
  EXPECT_TRUE(PathInfo("https://cdn.example/b/", "").IsHttps(L::English, true));
  EXPECT_TRUE(PathInfo("https://cdn.example/b/", "").IsLocal(L::Russian, true));
  // Only an https prefix counts as remote, so a plain http address is reported as local.
  EXPECT_TRUE(PathInfo("http://cdn.example/b/", "").IsLocal(L::English, true));
  EXPECT_TRUE(PathInfo("", "").IsLocal(L::English, true));
}

TEST_F(PathInfoTest, PlatformFoldersEqualityAndHash) {
  Launch();
  // The first four rows have their own folder names, while LinuxPlayer takes the default branch
  // and uses the engine's name for the platform.
  const std::pair<RuntimePlatform, const char*> rows[] = {
      {RuntimePlatform::Android, "AndroidBundles"},
      {RuntimePlatform::IPhonePlayer, "iOSBundles"},
      {RuntimePlatform::OSXPlayer, "StandaloneOSXBundles"},
      {RuntimePlatform::WindowsPlayer, "StandaloneWindowsBundles"},
      {RuntimePlatform::LinuxPlayer, "LinuxPlayerBundles"},
  };
  for (const auto& [platform, folder] : rows) EXPECT_EQ(PathInfo::GetPlatformFolderName(platform), folder);
  EXPECT_EQ(PathInfo("a", "b"), PathInfo("a", "b"));
  EXPECT_FALSE(PathInfo("a", "b") == PathInfo("a", "c"));
  EXPECT_EQ(PathInfoHash{}(PathInfo("a", "b")), PathInfoHash{}(PathInfo("a", "b")));
  // A plain exclusive-or of the two hashes would make this swapped pair collide.
  EXPECT_NE(PathInfoHash{}(PathInfo("a", "b")), PathInfoHash{}(PathInfo("b", "a")));
  EXPECT_TRUE(PathInfo("x", true).IsUnique());
  EXPECT_FALSE(PathInfo("x", false).IsUnique());
}

}  // namespace
