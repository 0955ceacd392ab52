// Every place where the audio core calls code of others catches whatever that code throws,
// logs it with the place's prefix and finishes its own work.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/core/AudioFixture.h"
#include "audio/core/Vibration.h"
#include "engine/core/Application.h"

namespace ORBEX::Audio {
namespace {

using Testing::AudioWorld;

// One place that calls foreign code. The prefix is what the log must contain afterwards, and run
// receives the throwing function as a parameter, so every kind of throw can be tried at every
// place.
struct Boundary {
  const char* name;
  const char* prefix;
  // Installs the throwing listener, triggers it and checks that the work was finished.
  std::function<void(AudioWorld&, const std::function<void()>& fail)> run;
};

TEST(AudioBoundaries, AThrowingListenerIsLoggedAndTheWorkCompletes) {
  const Boundary boundaries[] = {
      {"group volume listener", "Audio group FX",
       [](AudioWorld& w, const std::function<void()>& fail) {
         w.Group(0).AddGroupVolumeChanged([fail](float) { fail(); });
         w.Group(0).SetVolume(0.3f);
         // The new volume must hold although the listener threw while being told of it.
         EXPECT_EQ(w.Group(0).Volume(), 0.3f);
       }},
      {"stop listener of a group", "Audio group VOICE",
       [](AudioWorld& w, const std::function<void()>& fail) {
         w.Clip("line", 5.0f);
         PlayingSound sound = AudioControllerBase::PlayVoice("line");
         w.Group(1).AddStopSound([fail](const std::string&, int&) { fail(); });
         // The listener gets the running count by reference. Its throw must not lose the one sound
         // the group stopped itself, so the result is still 1.
         EXPECT_EQ(w.Group(1).StopSound("line"), 1);
         EXPECT_FALSE(sound.IsPlaying());
       }},
      {"playing question of a group", "Audio group MUSIC",
       [](AudioWorld& w, const std::function<void()>& fail) {
         w.Group(2).AddSoundPlayingRequest([fail](const std::string&, int&) { fail(); });
         // A listener that throws gives no answer, so the group's own answer, false, stands.
         EXPECT_FALSE(w.Group(2).IsSoundPlaying("anything"));
       }},
      {"completion callback", "Audio On Complete",
       [](AudioWorld& w, const std::function<void()>& fail) {
         w.Clip("short", 0.1f);
         PlayingSound sound = AudioControllerBase::Play({"short"}).OnComplete(fail).Start();
         // 0.3 seconds outlast the 0.1 second clip, so the callback has run by now. Its throw must
         // not keep the finished sound in the group's list.
         w.RunFor(0.3f);
         EXPECT_FALSE(sound.IsPlaying());
         EXPECT_TRUE(w.Group(0).GetAllPlaying().empty());
       }},
      {"stop callback", "SafeEvent",
       [](AudioWorld& w, const std::function<void()>& fail) {
         w.Clip("short", 0.1f);
         bool later = false;
         // The second callback is added after the throwing one, which shows that a throw does not
         // cut off the callbacks behind it.
         PlayingSound sound = AudioControllerBase::Play({"short"}).OnStop(fail).OnStop([&] { later = true; }).Start();
         sound.Stop();
         EXPECT_TRUE(later);
       }},
      {"vibration switch listener", "Vibration",
       [](AudioWorld&, const std::function<void()>& fail) {
         Vibration::AddVibroEnabled([fail](bool) { fail(); });
         Vibration::SetEnabled(false);
         EXPECT_FALSE(Vibration::IsEnabled());
       }},
  };
  // An int does not derive from std::exception, so a place that catches only std::exception fails
  // on the second row.
  const std::pair<const char*, std::function<void()>> throws[] = {
      {"a std::exception", [] { throw std::runtime_error("listener broke"); }},
      {"an int", [] { throw 42; }},
  };
  for (const Boundary& b : boundaries) {
    for (const auto& [what, fail] : throws) {
      SCOPED_TRACE(std::string(b.name) + " throwing " + what);
      // A new world for each pair keeps a prefix logged by an earlier pair from satisfying the
      // check below.
      AudioWorld w;
      b.run(w, fail);
      EXPECT_TRUE(w.log.Contains(b.prefix));
    }
  }
}

TEST(AudioPhrase, APhraseAnimatesWhileItPlaysAndNothingStartsInAMutedGroup) {
  AudioWorld w;
  w.Clip("hello", 0.5f);
  std::vector<bool> talking;
  PlayingSound phrase = AudioControllerBase::Play({"hello"}).StartPhrase([&](bool on) { talking.push_back(on); });
  EXPECT_TRUE(phrase.IsPlaying());
  EXPECT_EQ(talking, (std::vector<bool>{true}));
  // 0.7 seconds pass the end of the 0.5 second clip, so the callback that got true at the start
  // must now have got false, once.
  w.RunFor(0.7f);
  EXPECT_EQ(talking, (std::vector<bool>{true, false}));
  // Phrases play in group 1, so muting that group alone refuses the next start. The list is
  // cleared so that a stray call would show.
  w.Group(1).Mute(true);
  talking.clear();
  EXPECT_TRUE(AudioControllerBase::Play({"hello"}).StartPhrase([&](bool on) { talking.push_back(on); }) == nullptr);
  EXPECT_TRUE(talking.empty());
}

TEST(AudioRequests, IntervalsAddUpAndRandomPicksComeFromTheList) {
  AudioWorld w;
  w.Clip("a", 0.5f);
  w.Clip("b", 0.5f);
  AudioHandler request = AudioControllerBase::Play({"a", "b"});
  // Intervals are added position by position: 0.5 + 0.25 gives 0.75, 1.0 has no partner and stays,
  // and the empty list changes nothing.
  request.AddIntervals({0.5f, 1.0f}).AddIntervals({0.25f}).AddIntervals({});
  EXPECT_EQ(request.IntervalList(), (std::vector<float>{0.75f, 1.0f}));
  // One draw could be right by luck, so the draw is repeated. Each must yield exactly one clip,
  // not the whole list.
  for (int i = 0; i < 20; ++i) {
    AudioHandler pick = AudioControllerBase::PlayRandom({"a", "b"});
    ASSERT_EQ(pick.Clips().size(), 1u);
    const std::string name = pick.Clips()[0]->Name();
    EXPECT_TRUE(name == "a" || name == "b") << name;
  }
  AudioHandler length = AudioControllerBase::Play({"a"});
  EXPECT_NEAR(static_cast<float>(length), 0.5f, 1e-5f);  // starts it and tells its length
  EXPECT_TRUE(AudioControllerBase::IsSoundPlaying("a"));
}

}  // namespace
}  // namespace ORBEX::Audio
