#pragma once
// InAppReview: asks the store for its in-app review sheet through the maker's review plug-in
// (reached over the Java bridge) and, when the sheet cannot be shown, opens the app's store
// page instead. A please-wait panel covers the wait. Whatever thread the plug-in answers on,
// the panel, the store page and the callback are handled on the main thread, on the next
// frame. In the editor there is no plug-in: the store page is only logged and the callback
// runs at once.
#include <functional>

namespace ORBEX::Services {

class InAppReview {
 public:
  static constexpr const char* nativePackage = "com.orbexplugins.review.";
  static constexpr const char* bridgeClass = "com.orbexplugins.review.AppReviewBridge";
  static constexpr const char* listenerInterface = "com.orbexplugins.review.AppReviewListener";

  // `callback` (may be empty) runs once the attempt is over, shown or not.
  static void Launch(std::function<void()> callback = nullptr);
  // Opens the app's store page (in the editor only logs it).
  static void OpenBrowser();
};

}  // namespace ORBEX::Services
