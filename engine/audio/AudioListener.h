#pragma once
// AudioListener: the ears of the scene. The component gives the pose that 3D sources are
// heard from; the static members are the global volume and the global pause, which hold
// every source that does not ignore the listener pause (playback time stops, the position is
// kept). With several enabled listeners the last one enabled hears (a warning is logged);
// with none, sources are heard from the world origin.
#include "engine/core/Component.h"

namespace Engine {

class AudioListener final : public Behaviour {
 public:
  static float Volume();
  static void SetVolume(float volume);  // clamped to 0..1
  static bool IsPaused();
  static void SetPause(bool paused);

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
