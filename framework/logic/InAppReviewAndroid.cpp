/*
 * Shows the please-wait panel, hands itself to the Java bridge as listener and turns the answer
 * into calls queued for the main thread. A launch that throws or is refused takes the same path as
 * a reported failure.
 */
#include "framework/logic/InAppReviewAndroid.h"

#include "engine/sdk/JavaBridge.h"
#include "framework/core/CatchedException.h"
#include "framework/core/NextFrameCall.h"
#include "framework/logic/InAppReview.h"

namespace ORBEX::Services {

InAppReviewAndroid::InAppReviewAndroid(std::function<void()> callback)
    : JavaProxy(std::string(nativePackage) + "AppReviewListener"), _callback(std::move(callback)) {}

void InAppReviewAndroid::launch() {
  _progressPanel = WarningPanel::ShowPleaseWait(true, true);
  try {
    // Needs an existing shared_ptr owner, which is why the object is made by std::make_shared.
    std::shared_ptr<Engine::Sdk::JavaProxy> proxy = shared_from_this();
    if (!Engine::Sdk::JavaBridge::CallStatic(std::string(nativePackage) + "AppReviewBridge", "launch",
                                             {Engine::Sdk::JavaValue{proxy}}))
      throw std::runtime_error("the review bridge refused the launch");
  } catch (...) {
    CatchedException::LogCurrent("Launch In-App review failed");
    onFailed();
  }
}

// Method names other than these two are ignored.
void InAppReviewAndroid::Invoke(const std::string& method, const std::vector<Engine::Sdk::JavaValue>&) {
  if (method == "onComplete") onComplete();
  else if (method == "onFailed") onFailed();
}

void InAppReviewAndroid::onFailed() {
  // Queued ahead of the panel and callback steps that onComplete adds.
  NextFrameCall::Add([] { InAppReview::OpenBrowser(); });
  onComplete();
}

void InAppReviewAndroid::onComplete() {
  // Any thread: everything that touches the scene or the caller runs on the main thread.
  NextFrameCall::Add([self = shared_from_this()] {
    if (self->_progressPanel) self->_progressPanel->HideMessage();
    self->_progressPanel = nullptr;
  });
  // The callback is moved out and the member emptied, so a second answer finds nothing to run. The
  // pending flag is cleared first, so the callback itself may launch another review.
  NextFrameCall::Add([self = shared_from_this()] {
    auto callback = std::move(self->_callback);
    self->_callback = {};
    InAppReview::EndPending();
    if (callback) callback();
  });
}

}  // namespace ORBEX::Services
