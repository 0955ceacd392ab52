#pragma once
// GlobalSoundNames: the names of the sounds shared by the menus and the shell.
namespace Game::Scripts::Sounds::NameGroup {

class GlobalSoundNames {
 public:
  static constexpr const char* BGMusic = "BGMusic";
  static constexpr const char* CollectedCoin = "CollectedCoin";
  static constexpr const char* SpawnCoin = "SpawnCoin";
  static constexpr const char* StickerOff = "SFX_Pop_Bubble_Single_2";
  static constexpr const char* WrongSticker = "WrongSticker";
  static constexpr const char* CurrentSticker = "SFX_UI_Bonus_Happy_1";
  static constexpr const char* WinGame = "STGR_Success_Energetic_Happy";
  static constexpr const char* AdBreak = "SFX_UI_Countdown_Cute_Loop_1";
  static constexpr const char* Firework = "SFX_Firework_Explosion_1";
};

}  // namespace Game::Scripts::Sounds::NameGroup
