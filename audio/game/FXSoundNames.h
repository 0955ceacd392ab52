/*
 * Gathers the lookup keys of effects and music as compile-time strings, so callers name a constant
 * instead of repeating a literal. Static constexpr members are implicitly inline, so the header
 * needs no source file beside it.
 */
#pragma once
// FXSoundNames: the names of the game's effect sounds and music tracks, as the localized
// sound tables know them (the files are under data/resources/Sounds/NonLanguage).
class FXSoundNames {
 public:
  static constexpr const char* SecondJump = "SFX_second_jump";
  static constexpr const char* RunLoop = "SFX_run_loop";
  // Numbered variants are independent keys; nothing here chooses among them, so a caller that
  // wants variety must pick one itself.
  static constexpr const char* Landing03 = "SFX_landing_03";
  static constexpr const char* Landing02 = "SFX_landing_02";
  static constexpr const char* Landing01 = "SFX_landing_01";
  static constexpr const char* Jump03 = "SFX_jump_03";
  static constexpr const char* Jump02 = "SFX_jump_02";
  static constexpr const char* Jump01 = "SFX_jump_01";
  static constexpr const char* HugeLanding = "SFX_huge_landing";
  // PersDeath repeats this text, so a change of the key has to be made on both lines to keep the
  // two sounds the same.
  static constexpr const char* Drop = "SFX_drop";
  static constexpr const char* PetFromEgg = "pet_from_egg";
  static constexpr const char* PersDeath = "SFX_drop";  // the character's fall uses the drop sound
  static constexpr const char* LevelUp = "level_up";
  static constexpr const char* EnemyHit03 = "enemy_hit_03";
  static constexpr const char* EnemyHit02 = "enemy_hit_02";
  static constexpr const char* EnemyHit01 = "enemy_hit_01";
  static constexpr const char* EggIn = "egg_in";
  static constexpr const char* EggCrackingLoop = "egg_cracking_loop";
  static constexpr const char* CoinReward = "coin_reward";
  static constexpr const char* CloseButtonClick = "close_button_click";
  static constexpr const char* Buy = "buy";
  static constexpr const char* Reward = "reward";
  static constexpr const char* BossHit03 = "boss_hit_03";
  static constexpr const char* BossHit02 = "boss_hit_02";
  static constexpr const char* BossHit01 = "boss_hit_01";
  static constexpr const char* BestPetsButtonClick = "best_pets_button_click";
  static constexpr const char* AllPetsButtonClick = "all_pets_button_click";
  static constexpr const char* TestHit = "test_hit";
  // BgMusicScene's constructor puts both tracks in its list, and the scene music tests register
  // clips under these exact keys.
  static constexpr const char* Track2 = "track2";
  static constexpr const char* Track1 = "track1";
};
