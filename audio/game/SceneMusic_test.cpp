/*
 * Runs scene music against small JSON scenes, simulated frames and hand-raised ad events, then
 * checks the master volume, the track's own volume and the number of live instances. A fake
 * switcher stands in for the shell. The second fixture covers the BackgroundMusic playlist player,
 * which works from clips instead of scene changes.
 */
#include "audio/game/SceneMusic.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio/game/BackgroundMusic.h"
#include "audio/game/BgMusicScene.h"
#include "audio/game/PlayMusic.h"
#include "audio/game/SoundFixture.h"
#include "audio/game/SoundsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/SafeEvent.h"

namespace Game::Scripts::Sounds {
namespace {

using ORBEX::AdsManager;
using ORBEX::AdTypeFlags;
using ORBEX::Scenes;
using ORBEX::Audio::AudioControllerBase;

// The shell's switcher as far as the music hears it: it only announces switches.
class FakeSceneLoaderService final : public Infrastructure::ISceneLoaderService {
 public:
  void AddOnSwitchToScene(SwitchToSceneHandler handler) override { _onSwitch.Add(std::move(handler)); }
  void RemoveOnSwitchToScene(const SwitchToSceneHandler& handler) override { _onSwitch.Remove(handler); }
  std::int32_t GetCountSwitchScene() override { return _count; }
  void SwitchToScene(Scenes scene) override {
    // Handlers run before the count goes up, so a listener reading the count sees the switches
    // made before this one.
    _onSwitch.Invoke(scene);
    ++_count;
  }
  void SwitchToSceneWithNet() override { SwitchToScene(Scenes::GameSceneRozudKrelo); }
  void RestartScene() override { SwitchToScene(Scenes::MainMenu); }
  std::int32_t GetSessionCountSwitchScene() override { return _count; }
  // Lets a test prove that destroying the music took its handler out.
  int Listeners() const { return _onSwitch.Count(); }

 private:
  ORBEX::SafeEvent<void(Scenes)> _onSwitch;
  int _count = 0;
};

class SceneMusicTest : public Testing::SoundFixture {
 protected:
  void SetUp() override {
    // Both tracks need a clip because the choice between them is random.
    Clip("track1", 2.0f);
    Clip("track2", 2.0f);
    world.WriteData("scenes/MainMenu.json",
                    R"({"objects": [{"name": "Music", "components": [{"type": "BgMusicScene"}]}]})");
    // This scene has no objects, so music heard in it comes from the instance kept from MainMenu.
    world.WriteData("scenes/GameScene.json", R"({"objects": []})");
  }
  // Loads the scene and lets its objects start.
  void Load(const std::string& scene) {
    Engine::SceneManager::LoadSceneNow(scene);
    // The music subscribes in Start, so a frame has to pass before the next load can reach it.
    Frames(1);
  }
  template <typename T>
  std::vector<T*> All() {
    return Engine::Runtime::Current().FindObjectsOfType<T>();
  }
  SoundsController::SoundPtr Music() { return SoundsController::BackgroundMusic(); }
};

// The master volume goes from 1 to 0.3 on start, but the first track waits for a scene change that
// comes after the subscription.
TEST_F(SceneMusicTest, MusicStartsSilentOnTheNextSceneChangeAndFadesInToItsVolume) {
  AudioControllerBase::SetVolume(1);
  Load("MainMenu");
  EXPECT_FLOAT_EQ(AudioControllerBase::GetVolume(), BgMusicScene::MusicVolume);
  EXPECT_EQ(Music(), nullptr) << "the scene it starts in has no music from it";
  Load("GameScene");
  ASSERT_NE(Music(), nullptr);
  EXPECT_TRUE(Music()->IsPlaying());
  EXPECT_TRUE(Music()->Name() == "track1" || Music()->Name() == "track2") << Music()->Name();
  // A frame has passed since the fade began, so the check allows a little above zero.
  EXPECT_LT(Music()->Tracker().Volume(), 0.05f);
  RunFor(1.1f);
  EXPECT_NEAR(Music()->Tracker().Volume(), BgMusicScene::MusicVolume, 1e-4f);
}

TEST_F(SceneMusicTest, AMutedMasterVolumeStaysMutedWhenTheMusicStarts) {
  // Zero is below the 0.01 threshold, so OnStarted leaves it alone; otherwise the master would
  // read 0.3.
  AudioControllerBase::SetVolume(0);
  Load("MainMenu");
  EXPECT_FLOAT_EQ(AudioControllerBase::GetVolume(), 0.0f);
}

TEST_F(SceneMusicTest, ReloadingTheSceneThatHoldsTheMusicKeepsOneInstance) {
  Load("MainMenu");
  Load("GameScene");
  Load("MainMenu");
  // Gives the destruction requested by the duplicate another frame to finish before instances are
  // counted.
  Frames(1);
  EXPECT_EQ(All<BgMusicScene>().size(), 1u);
  Load("GameScene");
  int tracks = 0;
  // A surviving duplicate would also answer the scene change, which could show up here as a second
  // playing track.
  for (const auto& sound : SoundsController::PlayingSounds()) tracks += sound->IsPlaying() ? 1 : 0;
  EXPECT_EQ(tracks, 1) << "one track per scene change";
}

TEST_F(SceneMusicTest, ASwitchAnnouncedByTheShellFadesTheMusicOutOverASecond) {
  auto service = std::make_shared<FakeSceneLoaderService>();
  // Loads without the usual frame, so that Construct can supply the fake before Start looks for a
  // switcher and subscribes to it.
  Engine::SceneManager::LoadSceneNow("MainMenu");
  All<BgMusicScene>().front()->Construct(service);
  Frames(1);
  Load("GameScene");
  RunFor(1.1f);
  // Holding the pointer keeps the sound available for the checks made after its release.
  auto music = Music();
  service->SwitchToScene(Scenes::MainMenu);
  RunFor(0.5f);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_LT(music->Tracker().Volume(), BgMusicScene::MusicVolume);
  // Together with the 0.5 s above this makes 1.1 s, just past the one-second fade.
  RunFor(0.6f);
  EXPECT_FALSE(music->IsPlaying());
  Engine::Object::Destroy(All<BgMusicScene>().front()->GetGameObject());
  Frames(1);
  EXPECT_EQ(service->Listeners(), 0) << "a destroyed music removes its subscription";
}

// Each row lists the master volume expected after every step. For the interstitial, 0.6 is
// recorded and replaced by 0, and the close puts 0.6 back; a close with nothing recorded leaves
// 0.5 as it was.
TEST_F(SceneMusicTest, AFullscreenAdSilencesTheGameAndItsCloseRestoresThePlayersVolume) {
  struct Step {
    enum Kind { Shown, Closed, Reward } kind;
    float master;  // after the step
  };
  struct Case {
    const char* name;
    AdTypeFlags ad;
    float before;
    std::vector<Step> steps;
  };
  // clang-format off
  const Case cases[] = {
      {"interstitial", AdTypeFlags::Interstitial, 0.6f, {{Step::Shown, 0}, {Step::Closed, 0.6f}}},
      {"muted player", AdTypeFlags::Interstitial, 0.0f, {{Step::Shown, 0}, {Step::Closed, 0}}},
      {"rewarded", AdTypeFlags::Rewarded, 0.8f, {{Step::Shown, 0}, {Step::Reward, 0}, {Step::Closed, 0.8f}}},
      {"close without show", AdTypeFlags::Interstitial, 0.5f, {{Step::Closed, 0.5f}}},
  };
  // clang-format on
  Load("MainMenu");
  // The cases share one music object, so each must end with a close that empties the recorded
  // volume before the next case sets its own.
  for (const Case& c : cases) {
    AudioControllerBase::SetVolume(c.before);
    for (const Step& step : c.steps) {
      const bool rewarded = c.ad == AdTypeFlags::Rewarded;
      if (step.kind == Step::Shown)
        (rewarded ? AdsManager::OnRewardedShown() : AdsManager::OnInterstitialShown()).Invoke();
      if (step.kind == Step::Closed)
        (rewarded ? AdsManager::OnRewardedClosed() : AdsManager::OnInterstitialClosed()).Invoke();
      // The music does not listen to this event, so the master stays at 0 until the ad closes.
      if (step.kind == Step::Reward) AdsManager::OnRewardedComplete().Invoke();
      EXPECT_FLOAT_EQ(AudioControllerBase::GetVolume(), step.master) << c.name << ", step " << step.kind;
    }
  }
}

// An empty list and lists of empty names must end alike, because Play filters out empty names
// before it picks.
TEST_F(SceneMusicTest, PlayMusicWithoutAUsableTrackPlaysNothingAndSaysSo) {
  struct Case {
    const char* tracks;
  };
  // clang-format off
  const Case cases[] = {{"[]"}, {R"([""])"}, {R"(["", ""])"}};
  // clang-format on
  for (const Case& c : cases) {
    // Without this a warning from the previous case would satisfy the log check of the next one.
    log.Clear();
    world.WriteData("scenes/Silent.json", std::string(R"({"objects": [{"name": "Music", "components": [
        {"type": "PlayMusic", "tracks": )") + c.tracks +
                                              "}]}]}");
    Load("Silent");
    Load("GameScene");
    EXPECT_EQ(Music(), nullptr) << c.tracks;
    EXPECT_TRUE(log.Contains("no track to play")) << c.tracks;
    // The kept PlayMusic outlives scene loads; left alive, it would turn the next case's component
    // into a duplicate and its tracks would never be tried.
    for (auto* music : All<PlayMusic>()) Engine::Object::Destroy(music->GetGameObject());
    Frames(1);
  }
}

// Visits a scene outside the black list first, so there is a known track to compare with after the
// listed one.
TEST_F(SceneMusicTest, PlayMusicSkipsTheScenesOfItsBlackList) {
  world.WriteData("scenes/Lobby.json", R"({"objects": [{"name": "Music", "components": [
      {"type": "PlayMusic", "tracks": ["track2"], "scene_black_list": ["GameScene"]}]}]})");
  world.WriteData("scenes/RateMeScene.json", R"({"objects": []})");
  Load("Lobby");
  Load("RateMeScene");
  ASSERT_NE(Music(), nullptr);
  EXPECT_EQ(Music()->Name(), "track2");
  RunFor(1.1f);
  EXPECT_NEAR(Music()->Tracker().Volume(), PlayMusic::MusicVolume, 1e-4f);
  auto first = Music();
  Load("GameScene");
  // Comparing pointers also catches a restart of the same track, which comparing names would miss.
  EXPECT_EQ(Music(), first) << "no new track in a black-listed scene";
}

class BackgroundMusicTest : public Testing::SoundFixture {
 protected:
  BackgroundMusic* Player(std::vector<Engine::AudioClipPtr> playlist) {
    auto* object = Engine::GameObject::Create("Playlist");
    // The object stays inactive until the playlist and fade are set, so the player is activated
    // with its configuration complete.
    object->SetActive(false);
    auto* player = object->AddComponent<BackgroundMusic>();
    player->SetPlaylist(std::move(playlist));
    player->SetFadeDuration(0.1f);
    object->SetActive(true);
    return player;
  }
};

TEST_F(BackgroundMusicTest, EveryClipPlaysBeforeAnyRepeats) {
  auto* player = Player({Clip("one", 0.2f), Clip("two", 0.2f), Clip("three", 0.2f)});
  std::vector<std::string> order;
  // The cap of 180 frames ends the loop if the player stalls, and the size check below then fails.
  for (int frame = 0; frame < 60 * 3 && order.size() < 4; ++frame) {
    Frames(1);
    auto clip = player->CurrentTrack().Clip();
    // Records a name only when it changes, so a clip that spans many frames counts once.
    if (clip && (order.empty() || order.back() != clip->Name())) order.push_back(clip->Name());
  }
  ASSERT_EQ(order.size(), 4u);
  EXPECT_EQ(std::set<std::string>(order.begin(), order.begin() + 3).size(), 3u) << "three distinct first";
  // The fourth entry begins a new round, so any of the three clips is accepted.
  EXPECT_TRUE(std::set<std::string>({"one", "two", "three"}).contains(order[3]));
}

TEST_F(BackgroundMusicTest, AnEmptyPlaylistPlaysNothingAndSaysSo) {
  // The list holds one null clip rather than no entries, so the player must look past its size.
  Player({nullptr});
  Frames(3);
  EXPECT_FALSE(AudioControllerBase::GetGroup(2)->IsSoundPlayingAny());
  EXPECT_TRUE(log.Contains("the playlist holds no clip"));
}

}  // namespace
}  // namespace Game::Scripts::Sounds
