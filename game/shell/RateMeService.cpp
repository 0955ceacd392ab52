/*
 * Caps how often the rate-me dialog opens by itself. TryShowRateMe() asks CanShowRateMe(), opens
 * the dialog and then raises two counters: one in memory, which the runtime's reset hook zeroes,
 * and one in the preferences, which carries over to later runs.
 */
#include "game/shell/RateMeService.h"

#include "engine/core/Runtime.h"
#include "engine/scene/PlayerPrefs.h"
#include "framework/rateme/RateMeModule.h"
#include "game/shell/RateAppService.h"

namespace Game::Scripts {
namespace {

int& ShowInSession() {
  static int shown = 0;
  return shown;
}

// A new run is a new session.
const bool resetWithRuntime = [] {
  Engine::Runtime::AddResetHook([] { ShowInSession() = 0; });
  return true;
}();

}  // namespace

int RateMeService::RateMeInAllSessionsCount() { return Engine::PlayerPrefs::GetInt(ShowCountAllSessionsKey, 0); }

void RateMeService::SetRateMeInAllSessionsCount(int count) {
  Engine::PlayerPrefs::SetInt(ShowCountAllSessionsKey, count);
}

int RateMeService::ShowInCurrentSession() { return ShowInSession(); }

// Each check can refuse alone. With 1 dialog in this session and 2 over all runs, the second check
// refuses although the session's limit is not reached.
bool RateMeService::CanShowRateMe() {
  if (ShowInSession() >= CanShowRateMeInSessionCount) return false;
  if (RateMeInAllSessionsCount() >= CanShowRateMeInAllSessionsCount) return false;
  return !RateAppService::IsReviewShown();
}

void RateMeService::TryShowRateMe() {
  if (!CanShowRateMe()) return;
  RateMePlugin::RateMeModule::ShowDialogue(true, true, false);
  RateMePlugin::RateMeModule::PlaySound(false);
  ++ShowInSession();
  SetRateMeInAllSessionsCount(RateMeInAllSessionsCount() + 1);
}

}  // namespace Game::Scripts
