#pragma once
// The settings every sound player gives its requests, for clips and names alike: its group,
// no duplicate of a clip already playing there, and its looping.
#include <optional>

#include "audio/core/AudioHandler.h"
#include "audio/core/PlayingSound.h"
#include "audio/game/StreamGroup.h"

namespace SoundComponents {

inline ORBEX::Audio::AudioHandler& ApplySettings(ORBEX::Audio::AudioHandler& request, ORBEX::StreamGroup group,
                                                 bool loop) {
  return request.AllowDuplicate(false).Group(static_cast<int>(group)).Loop(loop);
}

// A handle that is there and still bound to a stream.
inline bool IsLive(const std::optional<ORBEX::Audio::PlayingSound>& handle) { return handle && *handle != nullptr; }

}  // namespace SoundComponents
