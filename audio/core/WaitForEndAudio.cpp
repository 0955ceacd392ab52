/*
 * Polls a stream's source for the end of its clip, holding the stream weakly so that waiting does
 * not keep it alive.
 */
#include "audio/core/WaitForEndAudio.h"

#include "audio/core/AudioStream.h"
#include "engine/audio/AudioSource.h"

namespace ORBEX::Audio {

bool WaitForEndAudio::KeepWaiting() {
  auto s = stream.lock();
  if (!s) return false;
  auto* src = s->Source();
  if (!src) return false;
  if (s->FollowsTimeScale()) src->SetPitch(s->EffectivePitch());
  return src->IsPlaying() || src->IsPaused() || src->TimeSamples() != 0;
}

}  // namespace ORBEX::Audio
