/*
 * Admits one review attempt at a time through a process-wide flag: Launch sets it and hands over
 * to InAppReviewAndroid, whose completion clears it through EndPending.
 */
#include "framework/logic/InAppReview.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/EditorBridge.h"
#include "framework/logic/InAppReviewAndroid.h"

namespace ORBEX::Services {
namespace {

bool& Pending() {
  static bool pending = false;
  return pending;
}

// Clears the flag when the runtime resets, since an attempt cut off by the reset might otherwise
// block later launches.
const bool resetWithRuntime = [] {
  Engine::Runtime::AddResetHook([] { Pending() = false; });
  return true;
}();

}  // namespace

bool InAppReview::Launch(Callback callback) {
  if (Pending()) return false;
  // The editor path never sets the flag, so the next launch is accepted at once.
  if (Utility::EditorBridge::isEditor()) {
    OpenBrowser();
    if (callback) callback();
    return true;
  }
  Pending() = true;
  std::make_shared<InAppReviewAndroid>(std::move(callback))->launch();
  return true;
}

bool InAppReview::IsPending() { return Pending(); }

void InAppReview::EndPending() { Pending() = false; }

void InAppReview::OpenBrowser() {
  const std::string url = ConstSettings::GetApplicationMarketURL();
  if (Utility::EditorBridge::isEditor()) {
    Engine::Log::Warning("Open URL: " + url);
    return;
  }
  // An address of zero or one character is not opened.
  if (url.size() > 1) Engine::Application::OpenURL(url);
}

}  // namespace ORBEX::Services
