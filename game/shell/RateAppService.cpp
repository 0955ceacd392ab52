/*
 * Runs the in-app review as a coroutine in two stages: RequestReview() waits for the request,
 * hands its result to the launch and waits again. An error code or an exception at either stage is
 * logged and leads to OpenStorePage().
 */
#include "game/shell/RateAppService.h"

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/sdk/ReviewManager.h"
#include "engine/task/Tasks.h"

namespace Game::Scripts {

namespace {

// Made once per process, on the first request.
std::shared_ptr<Engine::Sdk::ReviewManager>& ReviewManager() {
  static std::shared_ptr<Engine::Sdk::ReviewManager> manager;
  // Initialising this static registers the reset hook once, however often the function is called.
  // The hook drops the manager, so the next request after a reset makes a new one.
  static const bool reset = [] {
    Engine::Runtime::AddResetHook([] { manager.reset(); });
    return true;
  }();
  (void)reset;
  return manager;
}

}  // namespace

bool RateAppService::IsReviewShown() { return Engine::PlayerPrefs::HasKey(ReviewShownKey); }

Engine::Task<> RateAppService::RequestReview() {
  try {
    // Held by reference, so the assignment below fills the static slot itself.
    auto& manager = ReviewManager();
    if (!manager) manager = std::make_shared<Engine::Sdk::ReviewManager>();
    const std::shared_ptr<Engine::Sdk::ReviewOperation> request = manager->RequestReviewFlow();
    auto requesting = Engine::Tasks::WaitUntilDone(request);
    co_await requesting;
    if (request->Error() != 0) {
      Engine::Log::Warning("Android review failed: " + std::to_string(request->Error()));
      OpenStorePage();
      co_return;
    }
    const std::shared_ptr<Engine::Sdk::ReviewOperation> launch = manager->LaunchReviewFlow(request->GetResult());
    auto launching = Engine::Tasks::WaitUntilDone(launch);
    co_await launching;
    if (launch->Error() != 0) {
      Engine::Log::Warning("Android review launch failed: " + std::to_string(launch->Error()));
      OpenStorePage();
    } else {
      // Only the launch's error code is looked at: a launch without an error counts as shown,
      // whatever the player did in it.
      Engine::PlayerPrefs::SetInt(ReviewShownKey, 1);
    }
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("Android review error: ") + e.what());
    OpenStorePage();
  } catch (...) {
    Engine::Log::Error("Android review error: an exception of an unknown type");
    OpenStorePage();
  }
}

void RateAppService::OpenStorePage() {
  const std::string address = "market://details?id=" + Engine::Application::Identifier();
  try {
    // Set before the page is opened, so the mark stands even if OpenURL throws.
    Engine::PlayerPrefs::SetInt(ReviewShownKey, 1);
    Engine::Application::OpenURL(address);
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("Failed to open store: ") + e.what());
  }
}

}  // namespace Game::Scripts
