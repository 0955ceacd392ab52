// Scenario steps and conditions for ads: a script chooses what the ad stand-in does next
// (a load that fails, a rewarded ad closed early), asks for a rewarded ad as game code does,
// and waits for ads to be ready or on screen.
//   ad script-load KIND fill|fail        the next load of KIND fills or fails
//   ad script-show KIND watched|closed-early|fail [SECONDS]
//   ad rewarded                          a rewarded show; logs "Rewarded ad paid" or
//                                        "Rewarded ad not paid" through its callbacks
//   ad interstitial                      an interstitial show, as a scene change asks for one
//   ad close                             the player's close button on the fullscreen ad
//   ad interval SECONDS                  the SDK's minimum time between interstitials
//   condition: ad on-screen | ad ready KIND
#include <cctype>
#include <string>

#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/Log.h"
#include "engine/sdk/AdMediation.h"
#include "framework/ads/AdsManager.h"

namespace ORBEX {
namespace {

using Engine::Routine;
using Engine::Automation::ScenarioNumber;
using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;
using Engine::Sdk::AdMediation;
using Engine::Sdk::AdType;

constexpr const char* usage = "ad script-load KIND fill|fail | ad script-show KIND watched|closed-early|fail [SECONDS] "
                              "| ad rewarded | ad interstitial | ad close | ad interval SECONDS";

bool ReadKind(const std::string& word, AdType& out) {
  for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::Rewarded, AdType::AppOpen}) {
    std::string name = Engine::Sdk::AdTypeName(type);
    std::string lower;
    for (char ch : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (word == lower || word == name) {
      out = type;
      return true;
    }
  }
  return false;
}

bool ScriptShow(const Words& args, std::string& problem) {
  AdType type;
  if (args.size() < 3 || args.size() > 4 || !ReadKind(args[1], type)) return false;
  Engine::Sdk::AdShowOutcome outcome;
  if (args[2] == "watched") outcome.result = Engine::Sdk::AdShowResult::Watched;
  else if (args[2] == "closed-early") outcome.result = Engine::Sdk::AdShowResult::ClosedEarly;
  else if (args[2] == "fail") outcome.result = Engine::Sdk::AdShowResult::FailToShow;
  else return false;
  if (args.size() == 4 && !ScenarioNumber::Read(args[3], "SECONDS", 0, 3600, outcome.length, problem)) return false;
  AdMediation::ScriptShow(type, outcome);
  return true;
}

Routine AdStep(ScenarioRunner& runner, Words args) {
  std::string problem;
  bool understood = false;
  if (!args.empty() && args[0] == "script-load" && args.size() == 3) {
    AdType type;
    if (ReadKind(args[1], type) && (args[2] == "fill" || args[2] == "fail")) {
      AdMediation::ScriptLoad(type, {args[2] == "fill"});
      understood = true;
    }
  } else if (!args.empty() && args[0] == "script-show") {
    understood = ScriptShow(args, problem);
  } else if (args.size() == 1 && args[0] == "rewarded") {
    AdsManager::ShowRewardedAd([] { Engine::Log::Info("Rewarded ad paid"); },
                               [] { Engine::Log::Info("Rewarded ad not paid"); });
    understood = true;
  } else if (args.size() == 1 && args[0] == "interstitial") {
    if (!AdsManager::ShowInterstitial(true)) {
      runner.Fail("no interstitial could be shown");
      co_return;
    }
    understood = true;
  } else if (args.size() == 2 && args[0] == "interval") {
    float seconds = 0;
    understood = ScenarioNumber::Read(args[1], "SECONDS", 0, 3600, seconds, problem);
    if (understood) AdMediation::SetInterstitialInterval(seconds);
  } else if (args.size() == 1 && args[0] == "close") {
    if (!AdMediation::IsFullscreenAdOnScreen()) {
      runner.Fail("no fullscreen ad on screen");
      co_return;
    }
    AdMediation::CloseFullscreenAd();
    understood = true;
  }
  if (!understood) runner.Fail(ScenarioRunner::Expected(usage, problem));
  co_return;
}

bool AdCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() == 1 && args[0] == "on-screen") {
    const bool on = AdMediation::IsFullscreenAdOnScreen();
    seen = on ? "a fullscreen ad on screen" : "no fullscreen ad on screen";
    return on;
  }
  AdType type;
  if (args.size() == 2 && args[0] == "ready" && ReadKind(args[1], type)) {
    const bool ready = AdsManager::IsAdReady(type);
    seen = std::string(Engine::Sdk::AdTypeName(type)) + (ready ? " ready" : " not ready");
    return ready;
  }
  seen = "expected: ad on-screen | ad ready KIND";
  return false;
}

const bool registered = [] {
  ScenarioRunner::AddStep("ad", AdStep);
  ScenarioRunner::AddCondition("ad", AdCondition);
  return true;
}();

}  // namespace
}  // namespace ORBEX
