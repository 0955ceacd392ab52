/*
 * Loads the bank asset from the real data directory through a runtime, and fails on each error
 * logged along the way, since a load may return a bank and still complain.
 */
#include "audio/game/SoundNameBank.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"

namespace {

TEST(SoundNameBank, TheShippedBankLoadsAsABankWithoutComplaint) {
  Engine::RuntimeOptions options;
  options.application.dataDir = std::string(TC_SOURCE_DIR) + "/data";
  Engine::Runtime runtime(options);
  Engine::Testing::LogCapture log;
  EXPECT_TRUE(
      Engine::Resources::Load<Game::Scripts::Sounds::SoundNameSaveSystem::SoundNameBank>("Sounds/SoundNameBank"));
  for (const auto& error : log.Errors()) ADD_FAILURE() << error;
}

}  // namespace
