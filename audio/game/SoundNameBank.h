#pragma once
// SoundNameBank: a data asset holding one SoundData. Nothing reads it; it loads like any other
// data asset, so a bank file in the resources is accepted.
#include "audio/game/SoundData.h"
#include "engine/scene/Resources.h"

namespace Game::Scripts::Sounds::SoundNameSaveSystem {

class SoundNameBank : public Engine::DataAsset {
 public:
  SoundData soundData;

  static const bool registered;
};

}  // namespace Game::Scripts::Sounds::SoundNameSaveSystem
