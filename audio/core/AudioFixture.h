#pragma once
// The audio tests' world: a runtime on the virtual clock (60 frames a second) whose sound
// table holds silent clips made by the test, with the audio log channel on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/core/AudioControllerBase.h"
#include "engine/audio/AudioClip.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/LocalizationManager.h"
#include "framework/core/LocalizationStorage.h"
#include "framework/core/ORBEXDebug.h"

namespace ORBEX::Audio::Testing {

// A sound table filled by the test alone.
class TestSoundTable : public Localization::LocalizationStorage {
 public:
  void InitLanguage() override {}
  void InitLanguage(Languages::Language) override {}
};

// One runtime at a time: a table test makes one world per case.
struct AudioWorld {
  static constexpr int kRate = 1000;  // samples a second: clip lengths stay exact

  explicit AudioWorld(Engine::RuntimeOptions options = {}) : world(std::move(options)) {
    LocalizationManager::Initialize(table, Languages::Language::None);
    Utility::ORBEXDebugExtensions::SetEnabled(Utility::ORBEXDebug::Audio, true);
  }

  // A silent clip of that length, found by name from now on.
  Engine::AudioClipPtr Clip(const std::string& name, float seconds) {
    auto clip = Engine::AudioClip::Create(name, static_cast<int>(seconds * kRate), 1, kRate);
    table->AddSound(clip, table->nonlanguage_sounds);
    return clip;
  }

  void RunFor(float seconds) { world.runtime().RunFor(seconds); }
  void Frames(int count) { world.runtime().RunFrames(count); }
  AudioStreamContainer& Group(int index) { return *AudioControllerBase::GetGroup(index); }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  std::shared_ptr<TestSoundTable> table = std::make_shared<TestSoundTable>();
};

class AudioFixture : public ::testing::Test, public AudioWorld {};

}  // namespace ORBEX::Audio::Testing
