/*
 * Plays out the review request and launch as operations that scheduler callbacks complete on a
 * later frame. Each callback holds a shared_ptr to its operation, so the operation lives until it
 * is finished even if the caller drops it. The counters belong to the current runtime, so a new
 * runtime starts them at zero.
 */
#include "engine/sdk/ReviewManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/sdk/SdkScheduler.h"
#include "engine/sdk/SdkSettings.h"

namespace Engine::Sdk {

namespace {
constexpr int kInvalidRequest = 3;

struct ReviewState : RuntimeSystem {
  int sheetsOpen = 0;
  int launches = 0;
};
ReviewState& State() { return Runtime::Current().GetSystem<ReviewState>(); }
}  // namespace

std::shared_ptr<ReviewOperation> ReviewManager::RequestReviewFlow() {
  auto operation = std::make_shared<ReviewOperation>();
  const auto& settings = SdkSettings::Current().review;
  // Copied now, so a later settings change does not alter a request already under way.
  const int error = settings.requestErrorCode;
  SdkScheduler::Current().Schedule(settings.requestLatency, [operation, error] {
    operation->_error = error;
    if (error == 0) operation->_result = std::make_shared<ReviewInfo>();
    operation->_done = true;
  });
  return operation;
}

std::shared_ptr<ReviewOperation> ReviewManager::LaunchReviewFlow(const std::shared_ptr<ReviewInfo>& info) {
  auto operation = std::make_shared<ReviewOperation>();
  const auto& settings = SdkSettings::Current().review;
  const int error = info ? settings.launchErrorCode : kInvalidRequest;
  if (!info) Log::Warning("Review stand-in: launch without review information");
  // A failed launch shows no sheet and is not counted, yet it still completes through the
  // scheduler, so the caller polls it like a successful one.
  if (error != 0) {
    SdkScheduler::Current().Schedule(0, [operation, error] {
      operation->_error = error;
      operation->_done = true;
    });
    return operation;
  }
  // A counter rather than a flag: two overlapping launches raise it to 2, and the sheet counts as
  // shown until both callbacks have lowered it.
  ++State().sheetsOpen;
  ++State().launches;
  Log::Info("Review stand-in: the review sheet is shown");
  SdkScheduler::Current().Schedule(settings.sheetSeconds, [operation] {
    --State().sheetsOpen;
    operation->_done = true;
  });
  return operation;
}

bool ReviewManager::IsReviewSheetShown() { return State().sheetsOpen > 0; }
int ReviewManager::LaunchCount() { return State().launches; }

}  // namespace Engine::Sdk
