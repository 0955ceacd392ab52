#pragma once
// GameParticleType: the level's particle effects, by the number stored in scene files.
namespace Game::Scripts::Level {

enum class GameParticleType { CoinExplousion = 0, CharacterSmokeExplosion = 1, CoinShine = 2 };

}  // namespace Game::Scripts::Level
