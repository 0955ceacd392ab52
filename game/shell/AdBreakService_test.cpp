#include "game/shell/AdBreakService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/shell/ITimeTrackService.h"

namespace Game::Scripts::Infrastructure {
namespace {

// Records which timers were restarted; expiries are fired by the test on the bus.
class RecordedTracks final : public ITimeTrackService {
 public:
  std::vector<std::string> resets, refreshes;
  void InitOrAddTimer(const std::string&, TimeSpan, bool) override {}
  bool CheckCooldown(const std::string&, TimeSpan) override { return false; }
  void RefreshTime(const std::string& name, TimeSpan) override { refreshes.push_back(name); }
  void Remove(const std::string&) override {}
  TimeSpan GetPassedTime(const std::string&) override { return {}; }
  void ResetTimer(const std::string& name, TimeSpan) override { resets.push_back(name); }
};

struct AdBreakRun {
  Engine::Testing::TestWorld world;
  std::shared_ptr<RecordedTracks> tracks = std::make_shared<RecordedTracks>();
  std::shared_ptr<Engine::SignalBus> bus = std::make_shared<Engine::SignalBus>();
  AdBreakService adBreaks{tracks, nullptr, bus};

  AdBreakRun() {
    bus->DeclareSignal<Signals::TimeTrackCompletedSignal>();
    adBreaks.Initialize();
  }
  void Expire(const std::string& name) { bus->Fire(Signals::TimeTrackCompletedSignal(name)); }
};

// The gate starts shut with its timer restarted at start-up (time before the run does not
// count), opens only on its own timer's expiry, and a zone that asks while no interstitial is
// ready leaves it open for the next zone.
TEST(AdBreakGate, OpensOnItsOwnExpiryAndStaysOpenWhileNoAdIsReady) {
  AdBreakRun run;
  EXPECT_EQ(run.tracks->resets, std::vector<std::string>{AdBreakService::TimerName});
  EXPECT_FALSE(run.adBreaks.IsAdsReady());

  run.Expire("RateMe");
  EXPECT_FALSE(run.adBreaks.IsAdsReady()) << "another timer's expiry";

  run.Expire(AdBreakService::TimerName);
  EXPECT_TRUE(run.adBreaks.IsAdsReady());

  run.adBreaks.WaitForAdAndShow().Forget();  // the ad stand-in has not started: nothing is ready
  EXPECT_TRUE(run.adBreaks.IsAdsReady());
  EXPECT_TRUE(run.tracks->refreshes.empty());
  EXPECT_EQ(run.adBreaks.Panel(), nullptr);
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure
