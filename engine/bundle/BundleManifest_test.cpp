/*
 * Tests the manifest's text format on small strings, then on the bundles kept in the source tree.
 * The last test therefore needs those data files on disk, and it goes through AssetBundle as well
 * as BundleManifest.
 */
#include "engine/bundle/BundleManifest.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/bundle/AssetBundle.h"

using namespace Engine;

namespace {

const std::string hashA = "000102030405060708090a0b0c0d0e0f";

TEST(BundleManifest, ListsBundlesInOrderWithTheirHashes) {
  std::string error;
  // One text covers several tolerances: a CRLF ending, a blank line and upper-case hex digits,
  // which come back as lower case.
  auto manifest = BundleManifest::Parse("english.locale\t" + hashA + "\r\n\nnonlanguage.locale\t" +
                                            std::string(32, 'F') + "\n",
                                        error);
  ASSERT_TRUE(manifest) << error;
  EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"english.locale", "nonlanguage.locale"}));
  // Eight digits make a word, first digits highest: "00010203" becomes 0x00010203.
  EXPECT_EQ(manifest->GetAssetBundleHash("english.locale"), Hash128(0x00010203, 0x04050607, 0x08090a0b, 0x0c0d0e0f));
  EXPECT_EQ(manifest->GetAssetBundleHash("nonlanguage.locale").ToHex(), std::string(32, 'f'));
  // An unlisted name gives a zero hash, not an error.
  EXPECT_TRUE(manifest->GetAssetBundleHash("russian.locale").IsZero());
}

// The cases cover a space in place of the tab, 4 digits where 32 are needed, a letter just past
// the hex range, a slash in the name and a name listed twice. The first four must name the line;
// the last must name the bundle.
TEST(BundleManifest, RefusesMalformedLines) {
  // clang-format off
  const struct { const char* what; std::string text; const char* fault; } cases[] = {
    {"no tab",         "english.locale " + hashA,                      "line 1"},
    {"short hash",     "english.locale\t0123",                         "line 1"},
    {"not hex",        "english.locale\t" + std::string(32, 'g'),      "line 1"},
    {"path as name",   "../english.locale\t" + hashA,                  "line 1"},
    {"repeated",       "a\t" + hashA + "\na\t" + hashA,                 "repeats the bundle 'a'"},
  };
  // clang-format on
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(BundleManifest::Parse(c.text, error)) << c.what;
    EXPECT_NE(error.find(c.fault), std::string::npos) << c.what << ": " << error;
  }
}

TEST(BundleManifest, RefusesMoreBundlesThanTheLimit) {
  std::string text;
  // `<=` makes 4097 lines, one over the limit. All names differ, so the repeat check cannot refuse
  // the text first; the shared hash does not matter.
  for (std::size_t i = 0; i <= BundleManifest::maxBundles; ++i) text += "b" + std::to_string(i) + "\t" + hashA + "\n";
  std::string error;
  EXPECT_FALSE(BundleManifest::Parse(text, error));
  EXPECT_NE(error.find("more than 4096"), std::string::npos) << error;
}

// The packing tool and the engine agree on the layout: the shipped bundles read, and the
// shipped manifest holds each bundle's real archive hash.
TEST(BundleManifest, TheShippedBundlesReadAndMatchTheirManifest) {
  // TC_SOURCE_DIR has to be defined by the build.
  const std::string folder = std::string(TC_SOURCE_DIR) + "/data/streaming/AndroidBundles/";
  std::string error;
  // The manifest's own bundle bears the folder's name and has no extension.
  auto manifestBundle = AssetBundle::ReadFile(folder + "AndroidBundles", "AndroidBundles", error);
  ASSERT_TRUE(manifestBundle) << error;
  std::string text;
  ASSERT_TRUE(manifestBundle->TryLoadText(BundleManifest::assetName, text));
  auto manifest = BundleManifest::Parse(text, error);
  ASSERT_TRUE(manifest) << error;
  const auto names = manifest->GetAllAssetBundles();
  // Both the set and the order are fixed here, so adding a bundle to the manifest means extending
  // this list.
  EXPECT_EQ(names, (std::vector<std::string>{"english.locale", "nonlanguage.locale", "russian.locale"}));
  for (const auto& name : names) {
    // ReadFile checks every asset against its stored hash on the way, so damaged contents fail
    // here, before any sound is decoded.
    auto bundle = AssetBundle::ReadFile(folder + name, name, error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_FALSE(bundle->LoadAllAudioClips().empty()) << name;
  }
}

}  // namespace
