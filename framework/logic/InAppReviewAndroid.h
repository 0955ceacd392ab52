#pragma once
// InAppReviewAndroid: one review attempt through the device's review plug-in. The plug-in
// answers on its own thread; the answer is only queued for the main thread, which hides the
// please-wait panel, opens the store page after a failure and runs the callback.
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/sdk/JavaValue.h"
#include "framework/core/WarningPanel.h"

namespace ORBEX::Services {

class InAppReviewAndroid : public Engine::Sdk::JavaProxy, public std::enable_shared_from_this<InAppReviewAndroid> {
 public:
  static constexpr const char* nativePackage = "com.orbexplugins.review.";

  explicit InAppReviewAndroid(std::function<void()> callback);
  // Made by std::make_shared: the plug-in holds the listener until it answers.
  void launch();
  void Invoke(const std::string& method, const std::vector<Engine::Sdk::JavaValue>& args) override;

 private:
  void onComplete();
  void onFailed();

  std::function<void()> _callback;
  Engine::Ref<WarningPanel> _progressPanel;  // main thread only
};

}  // namespace ORBEX::Services
