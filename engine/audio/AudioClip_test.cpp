/*
 * Tests clip loading against real files: small WAVs and broken variants written to a scratch
 * folder, then the sounds shipped in the data folder. The fixture creates a Runtime, writes the
 * files and records logged errors, so tests can check both the result and how many errors were
 * reported. The shipped-sound tests skip the fixture and read from TC_SOURCE_DIR.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/testing/ScratchFolder.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Gives each test its own Runtime, scratch folder and error list. Members are built in declaration
// order, so scratch must stay above root, which refers to its path.
class AudioClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root / "Sounds" / "UI");
    Log::MessageReceived().Add([this](const std::string& text, const std::string&, LogType type) {
      // Warnings are left out, so the error counts in the tests cover errors alone.
      if (type == LogType::Error) errors.push_back(text);
    });
  }

  // Every sample is 0.25, stored as 16-bit PCM, so a frame takes 2 bytes per channel. A failed
  // ASSERT leaves this helper but does not stop the calling test.
  void WriteWav(const fs::path& path, int frames, int channels, int rate) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.string().c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    std::vector<float> samples(static_cast<std::size_t>(frames) * channels, 0.25f);
    sf_writef_float(file, samples.data(), frames);
    sf_close(file);
  }
  void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

  Runtime runtime;
  Testing::ScratchFolder scratch{"tc_audioclip_"};
  const fs::path& root = scratch.Path();
  std::vector<std::string> errors;
};

TEST_F(AudioClipTest, DecodesNameLengthAndFormat) {
  WriteWav(root / "Sounds" / "Button - Click.wav", 11025, 2, 22050);
  AudioClipPtr clip;
  ASSERT_TRUE(AudioClip::LoadFromFile((root / "Sounds" / "Button - Click.wav").string(), clip));
  EXPECT_EQ(clip->Name(), "Button - Click");
  EXPECT_EQ(clip->Samples(), 11025);
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->Frequency(), 22050);
  // 11025 frames / 22050 Hz = 0.5 s.
  EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
  // Index 1 is the second channel of the first frame. The tolerance covers the rounding to 16
  // bits.
  EXPECT_NEAR(clip->Data()[1], 0.25f, 1e-3);
}

// Each row must produce exactly one error that names the file, whether the sound fails on opening
// or in the later format and sample checks.
TEST_F(AudioClipTest, BadFilesGiveAnErrorAndNoClip) {
  std::string header;
  {
    WriteWav(root / "good.wav", 1000, 1, 22050);
    std::ifstream in(root / "good.wav", std::ios::binary);
    header.assign(std::istreambuf_iterator<char>(in), {});
  }
  struct Row {
    const char* what;
    std::string bytes;
  };
  // The broken headers are cut from a valid file: 44 bytes keep the whole WAV header but no
  // samples, 20 bytes stop partway through it.
  const std::vector<Row> rows = {
      {"empty file", ""},
      {"not a sound", "this is plain text, not a RIFF file"},
      {"header only", header.substr(0, 44)},
      {"cut inside the header", header.substr(0, 20)},
  };
  for (const auto& row : rows) {
    errors.clear();
    WriteBytes(root / "bad.wav", row.bytes);
    // Starts non-null to prove that a failed load clears the caller's pointer.
    AudioClipPtr clip = AudioClip::Create("stale", 1, 1, 1);
    EXPECT_FALSE(AudioClip::LoadFromFile((root / "bad.wav").string(), clip)) << row.what;
    EXPECT_EQ(clip, nullptr) << row.what;
    ASSERT_EQ(errors.size(), 1u) << row.what;
    EXPECT_NE(errors[0].find("bad.wav"), std::string::npos) << row.what;
  }
  AudioClipPtr clip;
  EXPECT_FALSE(AudioClip::LoadFromFile((root / "missing.wav").string(), clip));
}

TEST_F(AudioClipTest, TruncatedDataKeepsWhatDecoded) {
  WriteWav(root / "long.wav", 2000, 1, 22050);
  // Keeps the 44-byte header and 1000 mono frames of 2 bytes each, half of the 2000 written. The
  // clip must report 1000 frames whether the shortfall is noticed on opening or while reading.
  fs::resize_file(root / "long.wav", 44 + 1000 * 2);
  AudioClipPtr clip;
  ASSERT_TRUE(AudioClip::LoadFromFile((root / "long.wav").string(), clip));
  EXPECT_EQ(clip->Samples(), 1000);
}

TEST_F(AudioClipTest, LoadAllUnderScansSoundFilesAndStaysInsideTheRoot) {
  WriteWav(root / "Sounds" / "b.wav", 100, 1, 22050);
  WriteWav(root / "Sounds" / "UI" / "a.wav", 100, 1, 22050);
  WriteBytes(root / "Sounds" / "notes.txt", "not a sound");
  WriteBytes(root / "Sounds" / "broken.wav", "junk");
  auto clips = AudioClip::LoadAllUnder(root.string(), "Sounds");
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0]->Name(), "a");  // Sounds/UI/a.wav sorts before Sounds/b.wav
  EXPECT_EQ(clips[1]->Name(), "b");
  EXPECT_EQ(errors.size(), 1u) << "the broken file is logged and skipped";

  // The root here is the Sounds folder itself. The first two entries climb out of it, the third is
  // absolute and the last does not exist; each refusal logs one error.
  for (const std::string folder : {"../", "Sounds/../../etc", "/etc", "Nothing"}) {
    errors.clear();
    EXPECT_TRUE(AudioClip::LoadAllUnder((root / "Sounds").string(), folder).empty()) << folder;
    EXPECT_EQ(errors.size(), 1u) << folder;
  }
}

// The clip holds 4 frames of 2 channels, 8 samples. Offset 2 starts at sample 4, so the value 3
// lands at index 6; offset 3 would need 10 samples.
TEST_F(AudioClipTest, SetDataRefusesWhatDoesNotFit) {
  auto clip = AudioClip::Create("c", 4, 2, 100);
  EXPECT_TRUE(clip->SetData({1, 2, 3, 4}, 2));
  EXPECT_EQ(clip->Data()[6], 3.0f);
  EXPECT_FALSE(clip->SetData({1, 2, 3, 4}, 3));
  EXPECT_FALSE(clip->SetData({1}, -1));
  EXPECT_EQ(errors.size(), 2u);
}

}  // namespace

namespace {

// LoadAllUnder skips files that fail to decode, so a damaged sound shows up here as a name absent
// from the set.
TEST(ShippedSounds, EveryNamedSoundDecodesAsSmallMono22k) {
  Runtime runtime;
  auto clips = AudioClip::LoadAllUnder(std::string(TC_SOURCE_DIR) + "/data/resources", "Sounds/NonLanguage");
  std::set<std::string> names;
  for (const auto& clip : clips) {
    names.insert(clip->Name());
    EXPECT_EQ(clip->Channels(), 1) << clip->Name();
    EXPECT_EQ(clip->Frequency(), 22050) << clip->Name();
    const bool music = clip->Name() == "track1" || clip->Name() == "track2" || clip->Name() == "BGMusic";
    EXPECT_LE(clip->Length(), music ? 90.0f : 5.0f) << clip->Name();  // s: effects are short, music loops a minute
  }
  for (const char* needed : {"Button - Click", "SFX_gravity_change", "SFX_teleport_short_in", "SFX_teleport_short_out",
                             "close_button_click", "reward", "SFX_drop", "track1", "track2", "BGMusic"})
    EXPECT_TRUE(names.contains(needed)) << needed;
}

}  // namespace

namespace {

TEST(ShippedSounds, LoadByResourcePath) {
  RuntimeOptions options;
  options.application.dataDir = std::string(TC_SOURCE_DIR) + "/data";
  Runtime runtime(options);
  auto clip = Resources::Load<AudioClip>("Sounds/NonLanguage/reward");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "reward");
  EXPECT_GT(clip->Length(), 0.0f);
  // Comparing the pointers shows that the second load returns the same object, not an equal copy.
  EXPECT_EQ(clip, Resources::Load<AudioClip>("Sounds/NonLanguage/reward")) << "cached per path";
  // A lower bound, so adding sounds does not break the test.
  EXPECT_GE(Resources::LoadAll<AudioClip>("Sounds/NonLanguage").size(), 40u);
}

}  // namespace
