#pragma once
// InGameAds: the stand-in for the in-game ad placement SDK: a consent flag, start and stop,
// and the camera the placements are seen through. While started, every active AdPlacement
// shows a test advertisement (a windowed run paints a labelled board on it).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine::Sdk {

class InGameAds {
 public:
  static void SetConsent(bool granted);
  static bool Consent();
  static void Start();
  static void Stop();
  static bool IsStarted();
  // The camera component (any type) the SDK measures visibility with.
  static void SetMainCamera(Component* camera);
  static Component* MainCamera();
};

}  // namespace Engine::Sdk
