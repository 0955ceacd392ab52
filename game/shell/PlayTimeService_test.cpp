/*
 * The service runs here in a real container and frame loop, with saving replaced by a recorder and
 * analytics events collected in a list. PlayTimeRig prepares a record holding 100 s, and Start
 * binds and builds the services. Time moves only through RunFrames at a quarter of a second per
 * frame, which makes the expected numbers plain sums: four frames are one second.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/di/ProjectContext.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/AnalyticsManager.h"
#include "game/shell/PlayTimeService.h"
#include "game/shell/ProgressService.h"

using namespace Game::Scripts::Infrastructure;
using Engine::PlayerPrefs;

namespace {

// Records the play time of every save instead of writing it.
class RecordingSaveLoad final : public ISaveLoadService {
 public:
  explicit RecordingSaveLoad(std::shared_ptr<IPlayerProgressService> progress) : _progress(std::move(progress)) {}
  // The value is copied at the moment of the save, so the list shows what each save would have
  // contained. A record with GameData must already be set.
  void SaveProgress() override { savedPlayTimes.push_back(_progress->Progress()->GameData->PlayTime); }
  std::shared_ptr<PlayerProgress> LoadProgress() override { return nullptr; }
  void WriteCustomText(const std::string&, const std::string&) override {}
  std::optional<std::string> ReadCustomText(const std::string&) override { return std::nullopt; }
  std::vector<int> savedPlayTimes;

 private:
  std::shared_ptr<IPlayerProgressService> _progress;
};

Engine::RuntimeOptions QuarterSecondFrames() {
  Engine::RuntimeOptions options;
  options.frameDelta = 0.25f;  // exact in binary, so the sums below are exact
  return options;
}

// The service as the composition root binds it, over a record with 100 s already played.
struct PlayTimeRig {
  Engine::Testing::TestWorld world{QuarterSecondFrames()};
  // Members are initialised in the order they are declared, and the recorder takes the progress
  // service, so progress must stay above saves.
  std::shared_ptr<ProgressService> progress = std::make_shared<ProgressService>();
  std::shared_ptr<RecordingSaveLoad> saves = std::make_shared<RecordingSaveLoad>(progress);
  std::vector<std::pair<std::string, std::string>> analytics;

  PlayTimeRig() {
    auto record = std::make_shared<PlayerProgress>();
    record->InitializeFields();
    record->GameData->PlayTime = 100;
    progress->SetProgress(record);
    ORBEX::AnalyticsManager::OnLogEvent() += [this](const std::string& name, const ORBEX::AnalyticsManager::Fields& f) {
      // An event without a "message" field is kept with an empty text, so it still shows up in the
      // comparison.
      analytics.emplace_back(name, f.contains("message") ? f.at("message") : "");
    };
  }
  // Start is separate from the constructor so that a test can prepare preferences before the
  // service reads them.
  void Start() {
    Engine::DiContainer& container = Engine::ProjectContext::Get().Container();
    container.Bind<IPlayerProgressService>().FromInstance(progress);
    container.Bind<ISaveLoadService>().FromInstance(saves);
    container.BindInterfacesAndSelfTo<PlayTimeService, IPlayTimeService>()
        .WithArguments<IPlayerProgressService, ISaveLoadService>()
        .NonLazy();
    Engine::ProjectContext::Get().Build();
  }
  int PlayTime() { return Engine::ProjectContext::Get().Container().Resolve<IPlayTimeService>()->GetPlayTime(); }
};

struct PlayTimeFixture : ::testing::Test, PlayTimeRig {};

}  // namespace

// Ten frames make 2.5 s: the record goes from 100 to 102 and 0.5 s is held back. Two more frames
// at time scale 0 complete the third second, which gives 103.
TEST_F(PlayTimeFixture, WholeSecondsAreCountedAndTheRestIsKeptEvenWhilePaused) {
  Start();
  world.runtime().RunFrames(10);  // 2.5 s
  EXPECT_EQ(PlayTime(), 102);
  Engine::Time::SetTimeScale(0);  // play time is counted in unscaled time
  world.runtime().RunFrames(2);   // 3.0 s
  EXPECT_EQ(PlayTime(), 103);
  EXPECT_EQ(progress->Progress()->GameData->PlayTime, 103);
}

// After 39 frames, 9.75 s, nothing is saved. The 40th frame reaches 10 s and the save already
// holds 110; 40 more frames give 120.
TEST_F(PlayTimeFixture, TheProgressIsSavedEveryTenSecondsOfPlay) {
  Start();
  world.runtime().RunFrames(39);  // 9.75 s
  EXPECT_TRUE(saves->savedPlayTimes.empty());
  world.runtime().RunFrames(1);
  EXPECT_EQ(saves->savedPlayTimes, std::vector<int>{110});
  world.runtime().RunFrames(40);
  EXPECT_EQ(saves->savedPlayTimes, (std::vector<int>{110, 120}));
}

// The stored count of 4 is set before Start, so the service must continue from it and reach 5.
// Reload then reads the count back from the file, which shows that it was flushed without waiting
// for a quit.
TEST_F(PlayTimeFixture, EachStartCountsOneSessionAndFlushesTheCountAtOnce) {
  PlayerPrefs::SetInt(PlayTimeService::SESSION_COUNT_KEY, 4);
  Start();
  EXPECT_EQ(PlayerPrefs::GetInt("SessionCount"), 5);
  PlayerPrefs::Reload();  // only what reached the file
  EXPECT_EQ(PlayerPrefs::GetInt("SessionCount"), 5);
}

// With 50 frames the total is 100 + 12.5. With 280 frames the session lasts 70 s: the roll-up adds
// 60 and quitting adds the remaining 10, so the total is 170. The vector comparison also fixes the
// order and number of the events.
TEST(PlayTimeQuit, QuittingReportsTheTotalAndTheSessionTimeInThisOrder) {
  struct Case {
    int frames;
    const char* total;
    const char* session;
  };
  // clang-format off
  const Case cases[] = {
    {50,  "time:112.5", "time:12.5"},  // 12.5 s after a start with 100 s stored
    {280, "time:170",   "time:70"},    // past the 60 s roll-up: counted once, not twice
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    // Each row gets its own rig, so it starts with a new world and a record of 100 s again. That
    // is why this test does not use the fixture.
    PlayTimeRig run;
    run.Start();
    run.world.runtime().RunFrames(c.frames);
    Engine::Application::Quit();
    EXPECT_EQ(run.analytics, (std::vector<std::pair<std::string, std::string>>{{"Total_Playtime", c.total},
                                                                               {"SessionTime", c.session}}));
  }
}

TEST_F(PlayTimeFixture, ADisposedServiceReportsNothingOnQuit) {
  Start();
  world.runtime().RunFrames(8);
  // Disposing the container must take the quit handler away, so the Quit that follows finds
  // nothing to report, although 2 s were played.
  Engine::ProjectContext::Get().Container().Dispose();
  Engine::Application::Quit();
  EXPECT_TRUE(analytics.empty());
}
