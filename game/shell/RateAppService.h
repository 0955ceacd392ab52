#pragma once
// RateAppService: the game's own review request over the store's in-app review package. When
// the review flow cannot be requested or launched, it opens the app's store page instead.
// Either way the preference "ReviewShown" is set, and its presence alone stops the game from
// offering the rating again.
#include "engine/task/Task.h"

namespace Game::Scripts {

class RateAppService {
 public:
  static constexpr const char* ReviewShownKey = "ReviewShown";

  static bool IsReviewShown();
  // Runs the review flow to its end; it never fails (a failure is logged and opens the store).
  static Engine::Task<> RequestReview();
  static void TryRequestReview() { RequestReview().Forget(); }
  static void OpenStorePage();
};

}  // namespace Game::Scripts
