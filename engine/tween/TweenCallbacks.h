#pragma once
// The callbacks a tween can carry. Each is one function; setting it again replaces it.
#include <functional>

namespace Engine {

using TweenCallback = std::function<void()>;

struct TweenCallbacks {
  TweenCallback onStart;  // first start, after the delay
  TweenCallback onPlay;   // resumed after a pause
  TweenCallback onPause;
  TweenCallback onUpdate;        // every update that moved it
  TweenCallback onStepComplete;  // every finished cycle
  TweenCallback onComplete;      // the last cycle finished (or Complete())
  TweenCallback onKill;
  TweenCallback onRewind;
};

// Runs a tween callback; exceptions are logged, never passed to the frame loop.
void InvokeTweenCallback(const TweenCallback& callback, const char* which);

}  // namespace Engine
