#pragma once
// MobileLookSource: turning the camera by dragging a finger. A finger that went down on
// blocking UI never turns it until lifted, even once it slides off; of several free fingers
// the last in the touchscreen's order turns it. Movements inside the dead zone are ignored.
#include <set>

#include "game/gameplay/CameraLookConfig.h"
#include "game/gameplay/LookSourceBase.h"

namespace Game::Scripts::Infrastructure {

class MobileLookSource final : public LookSourceBase {
 public:
  explicit MobileLookSource(const MobileCamera& settings);
  void Update() override;

 private:
  float _deadzone;
  std::set<int> _uiTouches;
};

}  // namespace Game::Scripts::Infrastructure
