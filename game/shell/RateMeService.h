#pragma once
// RateMeService (static): how often the game may open the framework's rate-me dialog by
// itself: twice a session and twice over all runs (the all-runs count is kept in the
// preferences), and never once the store review was shown.
namespace Game::Scripts {

class RateMeService {
 public:
  static constexpr int CanShowRateMeInSessionCount = 2;
  static constexpr int CanShowRateMeInAllSessionsCount = 2;
  static constexpr const char* ShowCountAllSessionsKey = "RateMeCountAllSessions";

  static int RateMeInAllSessionsCount();
  static void SetRateMeInAllSessionsCount(int count);  // not flushed: the next save writes it
  static int ShowInCurrentSession();
  static bool CanShowRateMe();
  // Opens the dialog without its own time, network and count checks, voice off, and counts it.
  static void TryShowRateMe();
};

}  // namespace Game::Scripts
