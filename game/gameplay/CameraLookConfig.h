#pragma once
// CameraLookConfig: the camera look's speeds, dead zone and inversions (a data asset of the
// static data): one part for the mouse, one for touch. Values left out keep these defaults.
#include "engine/scene/Resources.h"

namespace Game::Scripts::Infrastructure {

struct StandaloneCamera {
  using IsDataStruct = void;
  float Speed = 500.0f;
  bool InvertX = false;
  bool InvertY = false;
};

struct MobileCamera {
  using IsDataStruct = void;
  float Speed = 500.0f;
  float Deadzone = 0.05f;  // pixels a finger must move in a frame to turn the camera
  bool InvertX = false;
  bool InvertY = false;
};

class CameraLookConfig : public Engine::DataAsset {
 public:
  StandaloneCamera Standalone;
  MobileCamera Mobile;

  static const bool registered;
};

}  // namespace Game::Scripts::Infrastructure
