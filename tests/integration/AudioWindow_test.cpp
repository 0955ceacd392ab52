// The audio core on a real OpenAL device, in a child process under a virtual display (a fresh
// process reads OpenAL's configuration afresh). With OpenAL's file-writing driver the tone the
// audio core plays must come out in the written file; with no usable driver the runtime logs
// one line and the sound plays on the silent model to its end. Neither needs a sound card.
// A device mixes in real time, so the child runs on the real clock: the one test here that
// waits for the wall clock, for 0.6 s.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "audio/core/AudioControllerBase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/VirtualDisplay.h"
#include "framework/core/LocalizationManager.h"
#include "framework/core/LocalizationStorage.h"

namespace {

namespace fs = std::filesystem;
using namespace ORBEX;

class ToneTable : public Localization::LocalizationStorage {
 public:
  void InitLanguage() override {}
  void InitLanguage(Languages::Language) override {}
};

// A scratch file removed at the end, whatever the test's outcome.
struct Scratch {
  explicit Scratch(const std::string& name)
      : path(fs::temp_directory_path() / ("tc_audio_window_" + std::to_string(::getpid()) + "_" + name)) {}
  ~Scratch() {
    std::error_code ec;
    fs::remove(path, ec);
  }
  fs::path path;
};

// Plays a 0.3 s tone through the audio core for 0.6 s of frames; true when it ended by itself.
bool PlayTone(Engine::Testing::TestWorld& world) {
  auto table = std::make_shared<ToneTable>();
  LocalizationManager::Initialize(table, Languages::Language::None);
  constexpr int rate = 22050;
  auto tone = Engine::AudioClip::Create("tone", rate * 3 / 10, 1, rate);
  std::vector<float> samples(static_cast<std::size_t>(tone->Samples()));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.5f * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(i) / rate);
  tone->SetData(samples);
  table->AddSound(tone, table->nonlanguage_sounds);
  bool ended = false;
  Audio::AudioControllerBase::Play({"tone"}).OnComplete([&] { ended = true; }).Start();
  world.runtime().RunFor(0.6f);
  return ended;
}

// Set by the parent for the child: "device" or "fallback".
const char* Expectation() {
  const char* value = std::getenv("TC_AUDIO_EXPECT");
  return value ? value : "";
}

TEST(AudioWindowChild, PlaysAToneThroughTheAudioCore) {
  if (!Engine::Testing::InVirtualDisplayChild()) GTEST_SKIP() << "runs in the child of the tests below";
  Engine::Testing::LogCapture log(false);
  {
    Engine::RuntimeOptions options;
    options.virtualClock = false;
    Engine::Testing::TestWorld world(options);
    const bool opened = world.runtime().GetSystem<Engine::AudioSystem>().OpenDevice();
    const std::string expected = Expectation();
    ASSERT_EQ(opened, expected == "device");
    EXPECT_TRUE(PlayTone(world));
    int fallbackLines = 0;
    for (const auto& line : log.Lines()) fallbackLines += line.text.find("on the silent model") != std::string::npos;
    EXPECT_EQ(fallbackLines, opened ? 0 : 1);
  }  // the runtime closes the device, which finishes the written file
}

class AudioWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (Engine::Testing::InVirtualDisplayChild()) GTEST_SKIP() << "the parent's side";
    if (Engine::Testing::FindXvfbRun().empty()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
  }
  void TearDown() override {
    for (const char* name : {"ALSOFT_CONF", "ALSOFT_DRIVERS", "TC_AUDIO_EXPECT"}) ::unsetenv(name);
  }
};

TEST_F(AudioWindow, OpenALPlaysAClipOfTheAudioCore) {
  const Scratch configFile("alsoft.conf");
  const Scratch outputFile("out.wav");
  const fs::path& config = configFile.path;
  const fs::path& output = outputFile.path;
  std::ofstream(config) << "[general]\ndrivers=wave\n[wave]\nfile=" << output.string() << "\n";
  ::setenv("ALSOFT_CONF", config.c_str(), 1);
  ::setenv("TC_AUDIO_EXPECT", "device", 1);
  ASSERT_TRUE(Engine::Testing::RunSelfUnderVirtualDisplay("AudioWindowChild.PlaysAToneThroughTheAudioCore"));
  std::shared_ptr<Engine::AudioClip> heard;
  {
    Engine::Testing::TestWorld world;  // clips are engine objects
    ASSERT_TRUE(Engine::AudioClip::LoadFromFile(output.string(), heard)) << output;
    float loudest = 0;
    for (float sample : heard->Data()) loudest = std::max(loudest, std::fabs(sample));
    EXPECT_GT(loudest, 0.05f) << "the device wrote only silence";
    EXPECT_GT(heard->Length(), 0.3f);
  }
}

TEST_F(AudioWindow, WithoutASoundDeviceOneLineIsLoggedAndTheModelPlaysOn) {
  ::setenv("ALSOFT_CONF", "/nonexistent", 1);
  ::setenv("ALSOFT_DRIVERS", "none", 1);
  ::setenv("TC_AUDIO_EXPECT", "fallback", 1);
  EXPECT_TRUE(Engine::Testing::RunSelfUnderVirtualDisplay("AudioWindowChild.PlaysAToneThroughTheAudioCore"));
}

}  // namespace
