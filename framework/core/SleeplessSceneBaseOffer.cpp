/*
 * Sets the screen's sleep timeout as a side effect of the questions asked of an offer: when it is
 * added, checked for validity or given its turn. All paths end in SetSleepTimeout.
 */
#include "framework/core/SleeplessSceneBaseOffer.h"

#include "engine/core/Application.h"

namespace ORBEX::SceneManagement {

bool SleeplessSceneBaseOffer::IsEmpty() {
  if (IsNeverSleepScreen()) {
    SetNeverSleep(true);
    return true;
  }
  return ScenesList().empty();
}

bool SleeplessSceneBaseOffer::IsValid() {
  if (!ScenesList().empty()) return true;
  SetSleepTimeout(false);
  return false;
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene, const std::string& target_scene) {
  // An equal source and target leaves the current timeout untouched.
  if (target_scene != current_scene) SetSleepTimeout(IsNotSleep(target_scene));
  return OfferReply::Skipped;
}

bool SleeplessSceneBaseOffer::IsNotSleep(const std::string& target_scene) {
  return ScenesList().contains(target_scene);
}

void SleeplessSceneBaseOffer::SetNeverSleep(bool never_sleep) { SetSleepTimeout(never_sleep); }

void SleeplessSceneBaseOffer::SetSleepTimeout(bool never_sleep) {
  // False sets the fixed 60 s, not the system setting.
  Engine::Screen::SetSleepTimeout(never_sleep ? Engine::SleepTimeout::NeverSleep : sleep_timeout_seconds);
}

}  // namespace ORBEX::SceneManagement
