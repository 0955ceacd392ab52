#pragma once
// AudioHandlerExtensions: StreamGroup forms of the request's group calls.
#include "audio/core/AudioHandler.h"
#include "audio/core/AudioStreamContainer.h"
#include "audio/game/StreamGroup.h"

namespace ORBEX {

class AudioHandlerExtensions {
 public:
  // Fixed once the request has started (the request refuses a later change).
  static Audio::AudioHandler& Group(Audio::AudioHandler& handler, StreamGroup group);
  static Audio::AudioHandler& SetGroup(Audio::AudioHandler& handler, StreamGroup group);
  // The group's container through the framework's logging look-up; null when missing.
  static Audio::AudioStreamContainer* Container(StreamGroup type);
};

}  // namespace ORBEX
