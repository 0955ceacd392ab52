#pragma once
// The game-sound tests' world: a runtime on the virtual clock (60 frames a second) whose
// sound table holds silent clips made by the test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/core/AudioControllerBase.h"
#include "engine/audio/AudioClip.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/LocalizationManager.h"
#include "framework/core/LocalizationStorage.h"

namespace Game::Scripts::Sounds::Testing {

// A sound table that holds what the test adds and loads nothing.
class ClipTable final : public ORBEX::Localization::LocalizationStorage {
 public:
  void InitLanguage() override {}
  void InitLanguage(ORBEX::Languages::Language) override {}
};

class SoundFixture : public ::testing::Test {
 protected:
  static constexpr int kRate = 1000;  // samples a second: clip lengths stay exact

  SoundFixture() { ORBEX::LocalizationManager::Initialize(table, ORBEX::Languages::Language::None); }

  Engine::AudioClipPtr Clip(const std::string& name, float seconds) {
    auto clip = Engine::AudioClip::Create(name, static_cast<int>(seconds * kRate), 1, kRate);
    table->AddSound(clip, table->nonlanguage_sounds);
    return clip;
  }
  static bool Playing(const std::string& name) { return ORBEX::Audio::AudioControllerBase::IsSoundPlaying(name, true); }

  void RunFor(float seconds) { world.runtime().RunFor(seconds); }
  void Frames(int count) { world.runtime().RunFrames(count); }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  std::shared_ptr<ClipTable> table = std::make_shared<ClipTable>();
};

}  // namespace Game::Scripts::Sounds::Testing
