#include "framework/logic/InAppReview.h"

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/sdk/JavaBridge.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/WarningPanel.h"

namespace ORBEX::Services {

namespace {

using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

// The plug-in's listener: it answers once, from the plug-in's own thread.
class InAppReviewAndroid final : public Engine::Sdk::JavaProxy {
 public:
  explicit InAppReviewAndroid(std::function<void()> callback)
      : JavaProxy(InAppReview::listenerInterface), _callback(std::move(callback)) {}

  void Launch(const std::shared_ptr<InAppReviewAndroid>& self) {
    _progressPanel = WarningPanel::ShowPleaseWait(true, true);
    try {
      if (!Engine::Sdk::JavaBridge::CallStatic(InAppReview::bridgeClass, "launch", {Engine::Sdk::JavaValue(self)}))
        throw Engine::Exception(std::string("the review plug-in ") + InAppReview::bridgeClass + " cannot be reached");
    } catch (const std::exception& e) {
      ORBEXDebugExtensions::Exception(ORBEXDebug::SceneLoader, "Launch In-App review failed", e);
      OnFailed();
    } catch (...) {
      ORBEXDebugExtensions::UnknownException(ORBEXDebug::SceneLoader, "Launch In-App review failed");
      OnFailed();
    }
  }

  void Invoke(const std::string& method, const std::vector<Engine::Sdk::JavaValue>&) override {
    if (method == "onComplete") OnComplete();
    else if (method == "onFailed") OnFailed();
  }

 private:
  void OnFailed() {
    NextFrameCall::Add(&InAppReview::OpenBrowser);
    OnComplete();
  }
  void OnComplete() {
    NextFrameCall::Add([panel = _progressPanel] {
      if (panel) panel->HideMessage();
    });
    if (_callback) NextFrameCall::Add(_callback);
  }

  std::function<void()> _callback;
  Engine::Ref<WarningPanel> _progressPanel;
};

}  // namespace

void InAppReview::Launch(std::function<void()> callback) {
  if (Engine::Application::IsEditor()) {
    OpenBrowser();
    if (callback) callback();
    return;
  }
  auto review = std::make_shared<InAppReviewAndroid>(std::move(callback));
  review->Launch(review);
}

void InAppReview::OpenBrowser() {
  const std::string address = ConstSettings::GetApplicationMarketURL();
  if (Engine::Application::IsEditor()) {
    Engine::Log::Warning("Open URL: " + address);
    return;
  }
  if (address.size() > 1) Engine::Application::OpenURL(address);
}

}  // namespace ORBEX::Services
