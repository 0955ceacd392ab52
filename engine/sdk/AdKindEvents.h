#pragma once
// The events of one ad kind of a mediation manager. All are raised on the main thread, at
// the start of a frame, never inside the call that caused them.
//   a show:    Shown → Impression → [Clicked] → [Completed, rewarded only] → Closed
//   a failure: FailedToShow (no Closed follows)
#include "engine/core/Event.h"
#include "engine/sdk/AdImpression.h"

namespace Engine::Sdk {

struct AdKindEvents {
  Event<> Loaded;
  Event<const AdError&> FailedToLoad;
  Event<> Shown;                          // displayed
  Event<const AdImpression&> Impression;  // revenue paid, with the impression's data
  Event<const AdError&> FailedToShow;
  Event<> Clicked;
  Event<> Completed;  // the reward was earned
  Event<> Closed;     // hidden
};

}  // namespace Engine::Sdk
