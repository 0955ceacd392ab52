// Scenario conditions and steps on the game's audio, so a headless script can check what
// plays without hearing it:
//   sound NAME playing                   a stream of any group plays the clip NAME (sequences searched)
//   sound NAME stopped                   no stream plays it
//   group GROUP volume V [within T]      the group's volume (GROUP: FX, VOICE, MUSIC or an index)
//   master volume V [within T]           the master (listener) volume
//   music playing                        the background music of the scene music plays
//   music audible                        it plays and is heard: loudness above 0.01 at the listener
// The tolerance is 0.01 unless given. Steps that stand in for the ad SDK's callbacks:
//   ad interstitial|rewarded shown|closed
//   ad rewarded complete
#include <cstdio>
#include <cstdlib>
#include <string>

#include "audio/core/AudioControllerBase.h"
#include "audio/game/SoundsController.h"
#include "engine/audio/AudioSource.h"
#include "engine/automation/ScenarioRunner.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/AdsManager.h"

namespace Game::Scripts::Sounds {
namespace {

using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;
using ORBEX::Audio::AudioControllerBase;

constexpr float kDefaultTolerance = 0.01f;
constexpr float kAudibleGain = 0.01f;  // loudness at the listener below which nothing is heard

bool ParseFloat(const std::string& text, float& out) {
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  return !text.empty() && end && *end == '\0';
}

// "V" or "V within T" from args[from].
bool ParseValue(const Words& args, std::size_t from, float& value, float& tolerance) {
  tolerance = kDefaultTolerance;
  if (args.size() == from + 1) return ParseFloat(args[from], value);
  return args.size() == from + 3 && args[from + 1] == "within" && ParseFloat(args[from], value) &&
         ParseFloat(args[from + 2], tolerance);
}

std::string Text(float value) {
  char text[32];
  std::snprintf(text, sizeof(text), "%.3f", value);
  return text;
}

bool Near(const char* what, float now, float expected, float tolerance, std::string& seen) {
  seen = std::string(what) + " is " + Text(now);
  return std::abs(now - expected) <= tolerance;
}

bool SoundCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 2 || (args[1] != "playing" && args[1] != "stopped")) {
    seen = "expected: sound NAME playing|stopped";
    return false;
  }
  const bool playing = AudioControllerBase::IsSoundPlaying(args[0], true);
  seen = "sound '" + args[0] + "' is " + (playing ? "playing" : "stopped");
  return playing == (args[1] == "playing");
}

ORBEX::Audio::AudioStreamContainer* FindGroup(const std::string& name) {
  for (auto* group : AudioControllerBase::GetGroups())
    if (group && group->Name() == name) return group;
  float index = 0;
  if (!ParseFloat(name, index)) return nullptr;
  const auto& groups = AudioControllerBase::GetGroups();
  const int at = static_cast<int>(index);
  return at >= 0 && at < static_cast<int>(groups.size()) ? groups[static_cast<std::size_t>(at)] : nullptr;
}

bool GroupCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  float value = 0, tolerance = 0;
  if (args.size() < 3 || args[1] != "volume" || !ParseValue(args, 2, value, tolerance)) {
    seen = "expected: group GROUP volume V [within T]";
    return false;
  }
  auto* group = FindGroup(args[0]);
  if (!group) {
    seen = "no stream group '" + args[0] + "'";
    return false;
  }
  return Near(("group " + group->Name() + " volume").c_str(), group->Volume(), value, tolerance, seen);
}

bool MasterCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  float value = 0, tolerance = 0;
  if (args.empty() || args[0] != "volume" || !ParseValue(args, 1, value, tolerance)) {
    seen = "expected: master volume V [within T]";
    return false;
  }
  return Near("master volume", AudioControllerBase::GetVolume(), value, tolerance, seen);
}

bool MusicCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 1 || (args[0] != "playing" && args[0] != "audible")) {
    seen = "expected: music playing|audible";
    return false;
  }
  auto music = SoundsController::BackgroundMusic();
  if (!music || !music->IsPlaying()) {
    seen = music ? "the music '" + music->Name() + "' is not playing" : "no music was started";
    return false;
  }
  if (args[0] == "playing") {
    seen = "the music '" + music->Name() + "' is playing";
    return true;
  }
  auto* source = music->GetAudioSource();
  const float gain = source ? source->EffectiveGain() : 0.0f;
  seen = "the music '" + music->Name() + "' sounds at " + Text(gain);
  return gain > kAudibleGain;
}

Engine::Routine AdStep(ScenarioRunner& runner, Words args) {
  using ORBEX::AdsManager;
  using ORBEX::AdTypeFlags;
  using ORBEX::ADS::Core::AdsInterop;
  const bool kindOk = args.size() == 2 && (args[0] == "interstitial" || args[0] == "rewarded");
  const AdTypeFlags kind = kindOk && args[0] == "rewarded" ? AdTypeFlags::Rewarded : AdTypeFlags::Interstitial;
  if (kindOk && args[1] == "shown") {
    AdsInterop::SetFullscreenAdVisible(true);
    AdsManager::ReportShown(kind);
  } else if (kindOk && args[1] == "closed") {
    AdsInterop::SetFullscreenAdVisible(false);
    AdsManager::ReportClosed(kind);
  } else if (kindOk && kind == AdTypeFlags::Rewarded && args[1] == "complete") {
    AdsManager::ReportRewardedComplete();
  } else {
    runner.Fail("expected: ad interstitial|rewarded shown|closed, or ad rewarded complete");
  }
  co_return;
}

const bool registered = [] {
  ScenarioRunner::AddCondition("sound", SoundCondition);
  ScenarioRunner::AddCondition("group", GroupCondition);
  ScenarioRunner::AddCondition("master", MasterCondition);
  ScenarioRunner::AddCondition("music", MusicCondition);
  ScenarioRunner::AddStep("ad", AdStep);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::Sounds
