#pragma once
// AudioCoreBridge: lets the diagnostics tools make every audio group's playing sounds follow
// the game time scale in pitch. A failure on the way is ignored: diagnostics never break sound.
namespace ORBEX::Utility {

class AudioCoreBridge {
 public:
  static void ChangeHandleTimeScaleForAudio(bool handle);
};

}  // namespace ORBEX::Utility
