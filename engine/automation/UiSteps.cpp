// Scenario steps and conditions on the UI: click and type go through the same raycast and
// event system a finger and a keyboard use, so a hidden or covered button cannot be clicked.
#include <cstdio>

#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIAutomation.h"

namespace Engine::Automation {
namespace {

using UI::UIAutomation;

// Waits at least two frames: one before the first look at the queue, and one after it is empty, so
// the next step starts a frame later than the last input. Steps that queue UI input end with this
// wait, or the following `expect` could look too early.
Routine UntilUiInputPlayed() {
  co_await Wait::NextFrame();
  while (UIAutomation::HasPendingInput()) co_await Wait::NextFrame();
  co_await Wait::NextFrame();
}

// Puts a text back together from its words, so it may be written without quotes. Runs of blanks
// become one space; quotes keep them.
std::string Join(const Words& words, std::size_t from) {
  std::string out;
  for (std::size_t i = from; i < words.size(); ++i) out += (i > from ? " " : "") + words[i];
  return out;
}

// args is taken by value because the routine is suspended between frames and must own its words.
Routine ClickStep(ScenarioRunner& runner, Words args) {
  if (args.size() != 1) {
    runner.Fail("expected: click PATH");
    co_return;
  }
  if (!UIAutomation::Click(args[0])) {
    runner.Fail("'" + args[0] + "' cannot be clicked (missing, hidden or covered; see the log)");
    co_return;
  }
  co_await UntilUiInputPlayed();
}

Routine TypeStep(ScenarioRunner& runner, Words args) {
  // `type PATH ""` passes this check, since the quoted empty text counts as a word.
  if (args.size() < 2) {
    runner.Fail("expected: type PATH TEXT");
    co_return;
  }
  if (!UIAutomation::Type(args[0], Join(args, 1))) {
    runner.Fail("cannot type into '" + args[0] + "' (see the log)");
    co_return;
  }
  co_await UntilUiInputPlayed();
}

bool TextCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() < 2) {
    seen = "expected: text PATH TEXT";
    return false;
  }
  std::string shown;
  if (!UIAutomation::ReadText(args[0], shown)) {
    seen = "no text at '" + args[0] + "'";
    return false;
  }
  seen = "'" + args[0] + "' shows '" + shown + "'";
  return UIAutomation::TextContains(args[0], Join(args, 1));
}

// `value PATH VALUE`: a toggle's state (on / off) or a slider's value, as text.
bool ValueCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 2) {
    seen = "expected: value PATH VALUE";
    return false;
  }
  GameObject* go = UIAutomation::FindObject(args[0]);
  if (!go) {
    seen = "no object at '" + args[0] + "'";
    return false;
  }
  std::string now;
  if (auto* toggle = go->GetComponent<UI::Toggle>()) {
    now = toggle->IsOn() ? "on" : "off";
  } else if (auto* slider = go->GetComponent<UI::Slider>()) {
    char text[32];
    // The comparison is on text, so a script must write the number as %g prints it: 0.5 and not
    // 0.50, 1 and not 1.0. Six significant digits are kept, so 0.3333333 becomes 0.333333.
    std::snprintf(text, sizeof(text), "%g", slider->Value());
    now = text;
  } else {
    seen = "'" + args[0] + "' is neither a toggle nor a slider";
    return false;
  }
  seen = "'" + args[0] + "' is " + now;
  return now == args[1];
}

// The constant exists so that its initialiser runs: the names are registered during static
// initialisation, without a call from elsewhere.
const bool registered = [] {
  ScenarioRunner::AddStep("click", ClickStep);
  ScenarioRunner::AddStep("type", TypeStep);
  ScenarioRunner::AddCondition("text", TextCondition);
  ScenarioRunner::AddCondition("value", ValueCondition);
  return true;
}();

}  // namespace
}  // namespace Engine::Automation
