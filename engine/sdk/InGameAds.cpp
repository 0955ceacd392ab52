/*
 * Keeps the ad settings in a system of the current runtime, so a different runtime has its own
 * consent, started flag and camera. Consent does not gate Start; here it only picks the log line,
 * so set it first for the log to be right.
 */
#include "engine/sdk/InGameAds.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine::Sdk {

namespace {
struct InGameAdsState : RuntimeSystem {
  bool consent = false;
  bool started = false;
  Ref<Component> camera;
};
InGameAdsState& State() { return Runtime::Current().GetSystem<InGameAdsState>(); }
}  // namespace

void InGameAds::SetConsent(bool granted) { State().consent = granted; }
bool InGameAds::Consent() { return State().consent; }
void InGameAds::Start() {
  // A repeated Start logs nothing until Stop clears the flag.
  if (State().started) return;
  State().started = true;
  Log::Info(State().consent ? "In-game ads stand-in: started with consent"
                            : "In-game ads stand-in: started without consent");
}
void InGameAds::Stop() { State().started = false; }
bool InGameAds::IsStarted() { return State().started; }
void InGameAds::SetMainCamera(Component* camera) { State().camera = Ref<Component>(camera); }
Component* InGameAds::MainCamera() { return State().camera.Get(); }

}  // namespace Engine::Sdk
