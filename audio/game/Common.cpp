/*
 * Answers each question through AudioController, with a null test on the looked-up container so
 * that a group without one yields false.
 */
#include "audio/game/Common.h"

#include "audio/game/AudioController.h"

namespace ORBEX::Audio {

bool Common::IsMusicLikeGroup(StreamGroup group) {
  auto* container = AudioController::GetGroup(group);
  return container && container->IsMusicLike();
}
bool Common::IsGroupSettingsMuted(StreamGroup group) {
  // A group without a container counts as not music-like, so its answer comes from the FX switch.
  auto* container = AudioController::GetGroup(IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX);
  return container && container->IsMuted();
}
float Common::GetGroupVolume(StreamGroup group) { return AudioController::GetGroupVolume(group); }
bool Common::IsSoloGroup(StreamGroup group) {
  auto* container = AudioController::GetGroup(group);
  return container && container->Solo();
}

}  // namespace ORBEX::Audio
