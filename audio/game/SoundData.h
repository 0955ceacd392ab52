#pragma once
// SoundData: the sound-name bank's record. It carries nothing yet: the bank is a place kept
// for saved sound names.
namespace Game::Scripts::Sounds::SoundNameSaveSystem {

struct SoundData {};

}  // namespace Game::Scripts::Sounds::SoundNameSaveSystem
