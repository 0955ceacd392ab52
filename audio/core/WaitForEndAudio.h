#pragma once
// WaitForEndAudio: waits for the end of the clip on a stream's source. It keeps waiting while
// the source plays or stands away from time 0, so a paused source keeps the wait going; it
// ends when the stream or its source is gone. Where the group follows the time scale it keeps
// the source's pitch in step with it every frame.
#include <memory>

#include "engine/core/Routine.h"

namespace ORBEX::Audio {

class AudioStream;

class WaitForEndAudio : public Engine::CustomWait {
 public:
  explicit WaitForEndAudio(std::weak_ptr<AudioStream> stream) : stream(std::move(stream)) {}
  bool KeepWaiting() override;

 private:
  std::weak_ptr<AudioStream> stream;
};

}  // namespace ORBEX::Audio
