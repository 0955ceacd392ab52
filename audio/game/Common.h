#pragma once
// Common: questions about a stream group that settings screens ask. A group the settings do
// not define answers false (and 0 for its volume), with the facade's error.
#include "audio/game/StreamGroup.h"

namespace ORBEX::Audio {

class Common {
 public:
  static bool IsMusicLikeGroup(StreamGroup group);
  // Music-like groups answer with the MUSIC group's mute switch, the others with FX's: the
  // settings screen has one switch for sounds and one for music.
  static bool IsGroupSettingsMuted(StreamGroup group);
  static float GetGroupVolume(StreamGroup group);
  static bool IsSoloGroup(StreamGroup group);
};

}  // namespace ORBEX::Audio
