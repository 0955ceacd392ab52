/*
 * Tests the bundle reader on archives built in memory by AssetBundleWriter: the round trip, kind
 * checks, decoding once, both ways of unloading, and the refusal of damaged input. The damage
 * cases patch GoodArchive at fixed offsets, so they depend on its exact contents as well as on the
 * layout. Tests that load clips or sprites set up a TestWorld first, and those that expect a log
 * line capture the log.
 */
#include "engine/bundle/AssetBundle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/bundle/AssetBundleWriter.h"
#include "engine/bundle/TestWav.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;

namespace {

// The WAV is 44 header bytes plus 441 frames of 2 bytes, 926 in all, so the text starts at data
// offset 926 and the data block is 935 bytes long. Changing the dependency or the first asset's
// name moves the offsets that the damage cases patch.
std::string GoodArchive() {
  return AssetBundleWriter()
      .AddDependency("nonlanguage.locale")
      .Add("hello", AssetKind::AudioClip, Testing::TestWav())
      .Add("notes", AssetKind::Text, "some text")
      .Write();
}

// Offsets in GoodArchive: header 24, dependency 1 + 18 = 19, so the first asset entry
// starts at 43: name length, "hello", kind at 49, offset at 50, size at 58, hash at 66.
constexpr std::size_t firstEntry = 43;

// Overwrites eight bytes in place, lowest first as the archive stores them. The string must
// already reach `at` + 8, since operator[] does not check.
void SetU64(std::string& bytes, std::size_t at, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xff);
}

TEST(AssetBundle, ReadsWhatTheWriterWrote) {
  Testing::TestWorld world;
  std::string error;
  auto bundle = AssetBundle::Read(GoodArchive(), "english.locale", error);
  ASSERT_TRUE(bundle) << error;
  EXPECT_EQ(bundle->Name(), "english.locale");
  ASSERT_EQ(bundle->Dependencies().size(), 1u);
  EXPECT_EQ(bundle->Dependencies()[0], "nonlanguage.locale");
  ASSERT_EQ(bundle->Entries().size(), 2u);
  std::string text;
  EXPECT_TRUE(bundle->TryLoadText("notes", text));
  EXPECT_EQ(text, "some text");
  EXPECT_FALSE(bundle->TryLoadText("hello", text)) << "a sound is not a text";

  AudioClipPtr clip, again;
  ASSERT_TRUE(bundle->TryLoadAudioClip("hello", clip));
  EXPECT_EQ(clip->Name(), "hello");
  // TestWav's default frame count; the file is mono, so there is one sample to a frame.
  EXPECT_EQ(clip->Samples(), 441);
  ASSERT_TRUE(bundle->TryLoadAudioClip("hello", again));
  // Compares the shared pointers, so an equal but separate clip would fail.
  EXPECT_EQ(clip, again) << "a clip is decoded once";
  // Only the sound counts; the text asset has to be passed over.
  EXPECT_EQ(bundle->LoadAllAudioClips().size(), 1u);
}

TEST(AssetBundle, UnloadKeepsOrDestroysTheClipsTakenFromIt) {
  Testing::TestWorld world;
  for (const bool all : {false, true}) {
    std::string error;
    // Each mode needs a fresh bundle, as an unloaded one gives out no more clips.
    auto bundle = AssetBundle::Read(GoodArchive(), "b", error);
    AudioClipPtr clip;
    ASSERT_TRUE(bundle->TryLoadAudioClip("hello", clip));
    bundle->Unload(all);
    EXPECT_TRUE(bundle->IsUnloaded());
    // The test still holds the clip, so the pointer can be followed in both modes; what a full
    // unload changes is the alive flag behind it.
    EXPECT_EQ(clip->Life()->alive, !all) << "unload all " << all;
    EXPECT_FALSE(bundle->TryLoadAudioClip("hello", clip));
  }
}

// Every case spoils one thing in a fresh good archive and expects the matching message. In the
// header, the format is at 4, the flags at 6, the asset count at 8 and the dependency count at 12.
// Counts are little-endian: byte 11 set to 0x7f makes 0x7f000002 assets, over the limit of 4096,
// while byte 9 set to 0x0f makes 3842, within the limit but more than the archive holds, so the
// two reach different checks.
TEST(AssetBundle, RefusesEveryMalformedArchiveNamingTheFault) {
  Testing::LogCapture quiet;
  struct Case {
    const char* what;
    std::function<void(std::string&)> spoil;
    const char* fault;
  };
  // clang-format off
  const Case cases[] = {
    {"empty",                 [](std::string& b) { b.clear(); },                        "no TCAB mark"},
    {"wrong mark",            [](std::string& b) { b[0] = 'X'; },                       "no TCAB mark"},
    {"cut in header",         [](std::string& b) { b.resize(10); },                     "ends inside its header"},
    {"future format",         [](std::string& b) { b[4] = 2; },                         "has format 2"},
    {"flags set",             [](std::string& b) { b[6] = 1; },                         "flags 1"},
    {"huge asset count",      [](std::string& b) { b[11] = 0x7f; },                     "above the limits"},
    {"count beyond bytes",    [](std::string& b) { b[9] = 0x0f; },                      "too short"},
    {"huge dependency count", [](std::string& b) { b[15] = 0x7f; },                     "above the limits"},
    {"cut in entries",        [](std::string& b) { b.resize(firstEntry + 20); },        "too short"},
    {"name with a slash",     [](std::string& b) { b[firstEntry + 2] = '/'; },          "invalid name"},
    {"name with a control",   [](std::string& b) { b[firstEntry + 2] = '\n'; },         "invalid name"},
    {"empty name",            [](std::string& b) { b[firstEntry] = 0; },                "asset 0"},
    {"unknown kind",          [](std::string& b) { b[firstEntry + 6] = 9; },            "unknown kind 9"},
    {"offset past data",      [](std::string& b) { SetU64(b, firstEntry + 7, 1u << 30); },     "outside the data block"},
    {"size wraps around",     [](std::string& b) { SetU64(b, firstEntry + 15, ~0ull); },      "outside the data block"},
    {"hash differs",          [](std::string& b) { b[firstEntry + 23] ^= 1; },          "does not match its hash"},
    {"content changed",       [](std::string& b) { b[b.size() - 1] ^= 1; },             "does not match its hash"},
    {"truncated data",        [](std::string& b) { b.pop_back(); },                     "data bytes"},
    {"trailing bytes",        [](std::string& b) { b += "x"; },                         "data bytes"},
    {"dependency name cut",   [](std::string& b) { b[24] = char(200); },                "dependency 0"},
  };
  // clang-format on
  for (const auto& c : cases) {
    // In the entry of "hello", firstEntry + 6 is the kind, + 7 the offset, + 15 the size and + 23
    // the first hash byte. The archive's last byte belongs to "notes", so changing it tests the
    // second asset's hash, while dropping or adding a byte contradicts the declared data size.
    std::string bytes = GoodArchive();
    c.spoil(bytes);
    std::string error;
    EXPECT_FALSE(AssetBundle::Read(bytes, "x.locale", error)) << c.what;
    // The message must name the bundle too, whichever check refused it.
    EXPECT_NE(error.find("bundle 'x.locale'"), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << c.what << ": " << error;
  }
}

TEST(AssetBundle, RefusesRepeatedNames) {
  std::string error;
  // The writer accepts the repeat, so the refusal has to come from Read. The contents differ,
  // which leaves the name as the only clash.
  const auto bytes = AssetBundleWriter().Add("a", AssetKind::Bytes, "1").Add("a", AssetKind::Bytes, "2").Write();
  EXPECT_FALSE(AssetBundle::Read(bytes, "x", error));
  EXPECT_NE(error.find("twice"), std::string::npos) << error;
}

TEST(AssetBundle, ImagesComeOutAsWholeSpritesOnceAndGoWithAFullUnload) {
  Testing::TestWorld world;
  Testing::LogCapture log;
  Texture2D picture(4, 2);
  // PNG is lossless and pure red fits 8-bit channels exactly, so the pixel can be compared for
  // equality below.
  picture.Fill({1, 0, 0, 1});
  const auto png = picture.EncodeToPNG();
  const auto bytes = AssetBundleWriter()
                         .Add("flag", AssetKind::Image, std::string(png.begin(), png.end()))
                         .Add("smudge", AssetKind::Image, "not a png")
                         .Add("hello", AssetKind::AudioClip, Testing::TestWav())
                         .Write();
  std::string error;
  // Reading succeeds although "smudge" is no image: the hash covers whatever bytes were packed,
  // and decoding is first tried on load.
  auto bundle = AssetBundle::Read(bytes, "b", error);
  ASSERT_TRUE(bundle) << error;
  std::shared_ptr<Sprite> sprite, again;
  ASSERT_TRUE(bundle->TryLoadSprite("flag", sprite));
  EXPECT_EQ(sprite->Name(), "flag");
  EXPECT_EQ(sprite->TextureRect().width, 4);
  EXPECT_EQ(sprite->TextureRect().height, 2);
  EXPECT_EQ(sprite->NormalizedPivot(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(sprite->GetTexture()->GetPixel(1, 1), Color(1, 0, 0, 1));
  ASSERT_TRUE(bundle->TryLoadSprite("flag", again));
  EXPECT_EQ(sprite, again) << "an image is decoded once";
  // `again` still holds the flag's sprite here, so the null check that follows shows that a failed
  // load clears its output.
  EXPECT_FALSE(bundle->TryLoadSprite("hello", again)) << "a sound is not an image";
  EXPECT_FALSE(again);
  EXPECT_FALSE(bundle->TryLoadSprite("smudge", again));
  EXPECT_TRUE(log.Contains("the image 'smudge' does not decode"));
  bundle->Unload(true);
  EXPECT_FALSE(sprite->Life()->alive);
  EXPECT_FALSE(bundle->TryLoadSprite("flag", again));
}

TEST(AssetBundle, ASoundThatDoesNotDecodeIsLoggedNotTaken) {
  Testing::TestWorld world;
  Testing::LogCapture log;
  std::string error;
  auto bundle = AssetBundle::Read(AssetBundleWriter().Add("noise", AssetKind::AudioClip, "not a wav").Write(), "b",
                                  error);
  ASSERT_TRUE(bundle) << error;
  // A sound that fails to decode is left out of the list; no null clip stands in for it.
  EXPECT_TRUE(bundle->LoadAllAudioClips().empty());
  EXPECT_TRUE(log.Contains("the sound 'noise' does not decode"));
}

}  // namespace
