/*
 * Keeps the levels, the current index and the render scale in use as a system of the current
 * runtime. SetLevels ends in SetQualityLevel, which checks the index and then applies the level's
 * cap and, if asked, its scale.
 */
#include "engine/core/QualitySettings.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {

struct QualityState final : RuntimeSystem {
  std::vector<QualityLevel> levels = {{"Low", 0.5f, 30}, {"Medium", 0.75f, 30}, {"High", 1, 60}, {"Ultra", 1, 0}};
  int current = 2;
  // Held apart from the levels because a switch without expensive changes leaves it behind the
  // current level.
  float renderScale = 1;
};

QualityState& State() { return Runtime::Current().GetSystem<QualityState>(); }

}  // namespace

const std::vector<QualityLevel>& QualitySettings::Levels() { return State().levels; }

std::vector<std::string> QualitySettings::Names() {
  std::vector<std::string> names;
  for (const QualityLevel& level : State().levels) names.push_back(level.name);
  return names;
}

void QualitySettings::SetLevels(std::vector<QualityLevel> levels, int current) {
  QualityState& state = State();
  state.levels = std::move(levels);
  state.current = 0;
  // An empty list has no valid index to clamp to, so it leaves index 0 and keeps the scale and
  // cap. With one level, 5 becomes 0.
  if (!state.levels.empty()) SetQualityLevel(std::clamp(current, 0, static_cast<int>(state.levels.size()) - 1));
}

int QualitySettings::GetQualityLevel() { return State().current; }

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
  QualityState& state = State();
  if (index < 0 || index >= static_cast<int>(state.levels.size())) {
    Log::Error("QualitySettings: no quality level " + std::to_string(index) + " (there are " +
               std::to_string(state.levels.size()) + ")");
    return;
  }
  state.current = index;
  const QualityLevel& level = state.levels[state.current];
  if (level.targetFrameRate > 0) Application::SetTargetFrameRate(level.targetFrameRate);
  // A level's scale outside the range is pulled in, so 0 becomes 0.1.
  if (applyExpensiveChanges) state.renderScale = std::clamp(level.renderScale, 0.1f, 1.0f);
}

float QualitySettings::RenderScale() { return State().renderScale; }

}  // namespace Engine
