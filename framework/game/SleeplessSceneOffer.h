#pragma once
// SleeplessSceneOffer: the screen stays awake in the menu and the tower scenes, where the
// player may watch without touching it; elsewhere the normal sleep timeout applies.
#include <set>
#include <string>

#include "framework/core/SleeplessSceneBaseOffer.h"

namespace ORBEX::SceneManagement {

class SleeplessSceneOffer : public SleeplessSceneBaseOffer {
 public:
  SleeplessSceneOffer();
  std::set<std::string> ScenesList() override { return slepless_scenes; }

  static const bool marked;

 private:
  std::set<std::string> slepless_scenes;
};

}  // namespace ORBEX::SceneManagement
