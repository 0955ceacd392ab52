#pragma once
// Scripted outcomes of the ad stand-in. A test (or a scenario) queues outcomes per ad kind;
// each load request or show takes the next one, and when none is queued the settings decide
// (fill share, load latency, show length, rewarded watched to the end).
#include <string>

namespace Engine::Sdk {

struct AdLoadOutcome {
  bool fill = true;       // false: the request fails with no fill and the ad stays not ready
  float latency = -1.0f;  // s; negative: the settings' load latency
};

enum class AdShowResult {
  Watched,      // shown for its length; a rewarded ad grants its reward before closing
  ClosedEarly,  // closed by the player before the end; no reward
  FailToShow,   // the SDK reports a failure to show and nothing appears
};

struct AdShowOutcome {
  AdShowResult result = AdShowResult::Watched;
  float length = -1.0f;                    // s on screen (for ClosedEarly: until the close); negative: the settings'
  float clickAfter = -1.0f;                // s after the show when the player taps the ad; negative: no tap
  std::string error = "Stand-in failure";  // FailToShow's message
};

}  // namespace Engine::Sdk
