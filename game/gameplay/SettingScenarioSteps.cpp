// Scenario steps of the settings and the wall-clock timers:
//   slider PATH VALUE         the slider at PATH takes VALUE, as the player's drag would
//   clock forward SECONDS     the UTC wall clock jumps SECONDS ahead (the timed cooldowns see
//                             the time pass; the game's own clock does not move)
// and the conditions "setting NAME VALUE" (sensitivity, music or effect of the settings
// service, within 0.001) and "pref KEY has TEXT" as "pref-has KEY TEXT" (the stored text holds
// TEXT: for records with wall-clock instants, which differ from run to run).
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/di/ProjectContext.h"
#include "engine/io/DateTime.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "game/shell/ISettingService.h"

namespace Game::Scripts::Infrastructure {
namespace {

using Engine::Automation::ScenarioNumber;
using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

Engine::Routine SliderStep(ScenarioRunner& runner, Words args) {
  float value = 0;
  std::string problem;
  if (args.size() != 2 || !ScenarioNumber::Read(args[1], "a slider value", -1e6, 1e6, value, problem)) {
    runner.Fail(problem.empty() ? ScenarioRunner::Expected("slider PATH VALUE") : problem);
    co_return;
  }
  Engine::GameObject* object = Engine::GameObject::Find(args[0]);
  auto* slider = object ? object->GetComponent<Engine::UI::Slider>() : nullptr;
  if (!slider) {
    runner.Fail("slider: there is no slider at " + args[0]);
    co_return;
  }
  slider->SetValue(value);
}

// The clock jumps from where it stands now and then runs on with the runtime's clock.
Engine::Routine ClockStep(ScenarioRunner& runner, Words args) {
  double seconds = 0;
  std::string problem;
  if (args.size() != 2 || args[0] != "forward" ||
      !ScenarioNumber::Read(args[1], "a number of seconds", 0, 1e9, seconds, problem)) {
    runner.Fail(problem.empty() ? ScenarioRunner::Expected("clock forward SECONDS") : problem);
    co_return;
  }
  const std::int64_t from = Engine::DateTime::UtcNow().Ticks() + static_cast<std::int64_t>(std::llround(seconds * 1e7));
  const double at = Engine::Time::RealtimeSinceStartup();
  Engine::DateTime::SetUtcClock([from, at] {
    return from + static_cast<std::int64_t>(std::llround((Engine::Time::RealtimeSinceStartup() - at) * 1e7));
  });
}

bool SettingCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  float expected = 0;
  if (args.size() != 2 || !ScenarioNumber::Plain(args[1], expected)) {
    seen = "expected: setting sensitivity|music|effect VALUE";
    return false;
  }
  std::shared_ptr<ISettingService> settings;
  if (!Engine::ProjectContext::Get().Container().TryResolve(settings) || !settings) {
    seen = "no settings service";
    return false;
  }
  float value = 0;
  if (args[0] == "sensitivity") {
    value = settings->GetSensitivity();
  } else if (args[0] == "music") {
    value = settings->GetMusicVolume();
  } else if (args[0] == "effect") {
    value = settings->GetEffectVolume();
  } else {
    seen = "expected: setting sensitivity|music|effect VALUE";
    return false;
  }
  seen = args[0] + " " + std::to_string(value);
  return std::fabs(value - expected) <= 0.001f;
}

bool PrefHasCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() < 2) {
    seen = "expected: pref-has KEY TEXT";
    return false;
  }
  std::string text = args[1];
  for (std::size_t i = 2; i < args.size(); ++i) text += " " + args[i];
  if (!Engine::PlayerPrefs::HasKey(args[0])) {
    seen = "no preference '" + args[0] + "'";
    return false;
  }
  const std::string stored = Engine::PlayerPrefs::ValueText(args[0]);
  seen = "'" + args[0] + "' is '" + stored + "'";
  return stored.find(text) != std::string::npos;
}

const bool registered = [] {
  ScenarioRunner::AddStep("slider", SliderStep);
  ScenarioRunner::AddStep("clock", ClockStep);
  ScenarioRunner::AddCondition("setting", SettingCondition);
  ScenarioRunner::AddCondition("pref-has", PrefHasCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::Infrastructure
