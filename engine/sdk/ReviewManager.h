#pragma once
// ReviewManager: the stand-in for the store's in-app review package. Requesting the review
// flow and launching it are polled operations: IsDone() turns true on a later frame, with
// Error() 0 on success. Latencies and error codes come from SdkSettings::review. While the
// launched flow runs, IsReviewSheetShown() tells a painter to show the sheet.
#include <memory>

namespace Engine::Sdk {

class ReviewInfo {};

class ReviewOperation {
 public:
  bool IsDone() const { return _done; }
  int Error() const { return _error; }  // 0: no error
  // The review information of a finished, successful request; null otherwise.
  std::shared_ptr<ReviewInfo> GetResult() const { return _done && _error == 0 ? _result : nullptr; }

 private:
  friend class ReviewManager;
  bool _done = false;
  int _error = 0;
  std::shared_ptr<ReviewInfo> _result;
};

class ReviewManager {
 public:
  std::shared_ptr<ReviewOperation> RequestReviewFlow();
  // A null or foreign info fails with error code 3 (invalid request).
  std::shared_ptr<ReviewOperation> LaunchReviewFlow(const std::shared_ptr<ReviewInfo>& info);

  static bool IsReviewSheetShown();
  static int LaunchCount();
};

}  // namespace Engine::Sdk
