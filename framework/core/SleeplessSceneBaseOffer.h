#pragma once
// SleeplessSceneBaseOffer: a watching offer that keeps the screen awake in the scenes it
// lists. It never takes a turn; on every transition into another scene it sets the screen's
// sleep timeout for the target.
#include <set>
#include <string>

#include "framework/core/ISceneOffer.h"

namespace ORBEX::SceneManagement {

class SleeplessSceneBaseOffer : public ISceneOffer {
 public:
  static constexpr int sleep_timeout_seconds = 60;

  // An offer that keeps the screen awake everywhere does so at once and is never registered.
  bool IsEmpty() override;
  // Without scenes it restores the sleep timeout and is dropped at the next offers check.
  bool IsValid() override;
  int priority() const override { return 80; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  bool CanBeShown(const std::string&, const std::string&) override { return false; }
  std::string OfferScene() override { return {}; }
  bool type() const override { return false; }

  virtual bool IsNeverSleepScreen() { return false; }
  virtual bool IsNotSleep(const std::string& target_scene);
  std::set<std::string> ScenesList() override = 0;

  // true: never sleep; false: the sleep timeout.
  static void SetNeverSleep(bool never_sleep);
  static void SetSleepTimeout(bool never_sleep);
};

}  // namespace ORBEX::SceneManagement
