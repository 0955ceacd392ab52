#pragma once
// CharacterGroundCheckerStat: the ground check's ray lengths, spread, period and layers, read
// from the character's stats config. These defaults apply only to a record made in code.
#include "engine/core/LayerMask.h"

namespace Game::Scripts::Infrastructure {

struct CharacterGroundCheckerStat {
  using IsDataStruct = void;
  float RayDistance = 10.0f;        // length of the four tilted rays
  float CenterRayDistance = 10.0f;  // length of the centre ray
  float OffsetDistance = 0.5f;      // how far from the centre the tilted rays start
  float RayAngle = 35.0f;           // tilt of the four rays, degrees
  float CheckInterval = 0.075f;     // seconds between ray checks while something touches the feet
  unsigned GroundLayer = Engine::LayerMask::kEverything;
  float SlopeRayDistance = 1.2f;
  float ProbeAheadMultiplier = 1.0f;
};

}  // namespace Game::Scripts::Infrastructure
