#pragma once
// ApplicationPause: whether the app is in the background, as the last pause message said
// (Runtime::SendApplicationPause). Kept per runtime for code that is not a component and so
// hears no pause message itself (the network client's keep-alive).
#include "engine/core/Runtime.h"

namespace Engine {

class ApplicationPause : public RuntimeSystem {
 public:
  static bool IsPaused() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime && runtime->GetSystem<ApplicationPause>().paused;
  }
  bool paused = false;
};

}  // namespace Engine
