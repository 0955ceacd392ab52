/*
 * Converts StreamGroup to the framework's integer index for requests and container look-ups; the
 * request calls return the handler they were given, so calls can be chained.
 */
#include "audio/game/AudioHandlerExtensions.h"

#include "audio/core/AudioControllerBase.h"

namespace ORBEX {

Audio::AudioHandler& AudioHandlerExtensions::Group(Audio::AudioHandler& handler, StreamGroup group) {
  return handler.Group(static_cast<int>(group));
}
Audio::AudioHandler& AudioHandlerExtensions::SetGroup(Audio::AudioHandler& handler, StreamGroup group) {
  return Group(handler, group);
}
Audio::AudioStreamContainer* AudioHandlerExtensions::Container(StreamGroup type) {
  return Audio::AudioControllerBase::GetGroup(static_cast<int>(type));
}

}  // namespace ORBEX
