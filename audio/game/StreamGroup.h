#pragma once
// StreamGroup: the game's names for the first three stream groups of the project settings.
// The settings must define at least these three, in this order.
namespace ORBEX {

enum class StreamGroup : int {
  FX = 0,     // effects: not music-like, not solo, multiplier 0.8 by default
  VOICE = 1,  // voices: not music-like, not solo, multiplier 1.0
  MUSIC = 2,  // music: music-like, solo, multiplier 0.3
};

}  // namespace ORBEX
