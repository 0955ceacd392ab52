#pragma once
// InAppReview: asks the device's review plug-in for the store's review sheet, and opens the
// store page instead when the sheet cannot be shown. One review at a time: a launch while
// one is pending is ignored, so a hurried second tap does not stack review sheets.
#include <functional>

namespace ORBEX::Services {

class InAppReview {
 public:
  using Callback = std::function<void()>;

  // `callback` runs on the main thread once the attempt is over (at once in the editor).
  // False when a review was already pending and this launch was ignored.
  static bool Launch(Callback callback = {});
  static bool IsPending();
  // Opens this application's store page.
  static void OpenBrowser();

 private:
  friend class InAppReviewAndroid;
  static void EndPending();  // the attempt's callback is about to run
};

}  // namespace ORBEX::Services
