#include "engine/core/QualitySettings.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {

struct QualityState final : RuntimeSystem {
  std::vector<QualityLevel> levels = {
      {"Low", 0.5f, 30}, {"Medium", 0.75f, 30}, {"High", 1, 60}, {"Ultra", 1, 0}};
  int current = 2;
  float renderScale = 1;
};

QualityState& State() { return Runtime::Current().GetSystem<QualityState>(); }

int Clamp(int index, const std::vector<QualityLevel>& levels) {
  return levels.empty() ? 0 : std::clamp(index, 0, static_cast<int>(levels.size()) - 1);
}

}  // namespace

const std::vector<QualityLevel>& QualitySettings::Levels() { return State().levels; }

std::vector<std::string> QualitySettings::Names() {
  std::vector<std::string> names;
  for (const QualityLevel& level : State().levels) names.push_back(level.name);
  return names;
}

void QualitySettings::SetLevels(std::vector<QualityLevel> levels, int current) {
  State().levels = std::move(levels);
  SetQualityLevel(current, true);
}

int QualitySettings::GetQualityLevel() { return State().current; }

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
  QualityState& state = State();
  state.current = Clamp(index, state.levels);
  if (state.levels.empty()) return;
  const QualityLevel& level = state.levels[state.current];
  if (level.targetFrameRate > 0) Application::SetTargetFrameRate(level.targetFrameRate);
  if (applyExpensiveChanges) state.renderScale = std::clamp(level.renderScale, 0.1f, 1.0f);
}

float QualitySettings::RenderScale() { return State().renderScale; }

}  // namespace Engine
