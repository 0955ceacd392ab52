/*
 * Passes the flag to each non-null audio group in turn; an exception ends the loop, leaving the
 * remaining groups as they were.
 */
#include "game/diagnostics/AudioCoreBridge.h"

#include "audio/core/AudioControllerBase.h"
#include "audio/core/AudioStreamContainer.h"

namespace ORBEX::Utility {

void AudioCoreBridge::ChangeHandleTimeScaleForAudio(bool handle) {
  try {
    for (Audio::AudioStreamContainer* group : Audio::AudioControllerBase::GetGroups()) {
      if (group) group->HandleTimeScale(handle);
    }
  } catch (...) {
  }
}

}  // namespace ORBEX::Utility
