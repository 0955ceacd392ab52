#pragma once
// SmallBannerLifecycle: the game's banner rules: top centre in the main menu, bottom centre
// in the tower and everywhere else. A start-up hook after the first scene installs it in
// place of the framework's default, carrying over the default's state.
#include <map>
#include <string>

#include "framework/ads/SmallBannerAdLifecycle.h"

namespace ORBEX::ADS {

class SmallBannerLifecycle : public Core::SmallBannerAdLifecycle {
 public:
  SmallBannerLifecycle();
  AdPosition GetPositionOnScene(const std::string& scene_name) override;

  static void StaticAwake();

 private:
  std::map<std::string, AdPosition> position_override_scenes;
};

}  // namespace ORBEX::ADS
