/*
 * Checks that the sound names used in code have a clip behind them in the game's data. It loads
 * the clips under the non-language sound folder, gathers their names in a set, and looks up each
 * listed constant there. The list is kept by hand, so a new constant is covered only once it is
 * added to it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "audio/game/FXSoundNames.h"
#include "audio/game/GlobalSoundNames.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Runtime.h"
#include "framework/core/ORBEXSettings.h"

namespace {

using Game::Scripts::Sounds::NameGroup::GlobalSoundNames;

// The lookups use EXPECT and print the name, so one run reports every missing sound instead of
// ending at the first.
TEST(SoundNames, EveryNamedSoundShipsWithTheGame) {
  Engine::Runtime runtime;
  std::set<std::string> shipped;
  for (const auto& clip :
       Engine::AudioClip::LoadAllUnder(std::string(TC_SOURCE_DIR) + "/data/resources", "Sounds/NonLanguage"))
    shipped.insert(clip->Name());
  // clang-format off
  const char* names[] = {
      FXSoundNames::SecondJump, FXSoundNames::RunLoop, FXSoundNames::Landing03, FXSoundNames::Landing02,
      FXSoundNames::Landing01, FXSoundNames::Jump03, FXSoundNames::Jump02, FXSoundNames::Jump01,
      FXSoundNames::HugeLanding, FXSoundNames::Drop, FXSoundNames::PetFromEgg, FXSoundNames::PersDeath,
      FXSoundNames::LevelUp, FXSoundNames::EnemyHit03, FXSoundNames::EnemyHit02, FXSoundNames::EnemyHit01,
      FXSoundNames::EggIn, FXSoundNames::EggCrackingLoop, FXSoundNames::CoinReward, FXSoundNames::CloseButtonClick,
      FXSoundNames::Buy, FXSoundNames::Reward, FXSoundNames::BossHit03, FXSoundNames::BossHit02,
      FXSoundNames::BossHit01, FXSoundNames::BestPetsButtonClick, FXSoundNames::AllPetsButtonClick,
      FXSoundNames::TestHit, FXSoundNames::Track2, FXSoundNames::Track1,
      GlobalSoundNames::BGMusic, GlobalSoundNames::CollectedCoin, GlobalSoundNames::SpawnCoin,
      GlobalSoundNames::StickerOff, GlobalSoundNames::WrongSticker, GlobalSoundNames::CurrentSticker,
      GlobalSoundNames::WinGame, GlobalSoundNames::AdBreak, GlobalSoundNames::Firework,
  };
  // clang-format on
  for (const char* name : names) EXPECT_TRUE(shipped.contains(name)) << name;
  // This name comes from the settings rather than a constant, so changing the setting can break it
  // without any code change.
  EXPECT_TRUE(shipped.contains(ORBEX::ORBEXSettings::settings().click_btn_sound)) << "the button click";
}

}  // namespace
