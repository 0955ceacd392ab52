/*
 * Merges two input sources into one view: an axis comes from the first source that is off rest,
 * and a button is down when either source holds it. Tick compares each registered button with the
 * state stored at the previous tick, raises the event on a rising edge and ticks the sources last.
 * GetButtonDown reads the same stored states without changing them.
 */
#include "game/gameplay/AdaptiveInputService.h"

#include <algorithm>

namespace Game::Scripts::Infrastructure {
namespace {

constexpr float kZeroAxis = 1e-10f;  // squared length below which an axis counts as at rest

}  // namespace

AdaptiveInputService::AdaptiveInputService(std::shared_ptr<MobileInputSource> mobile,
                                           std::shared_ptr<StandaloneInputSource> standalone)
    : _sources{std::move(mobile), std::move(standalone)} {}

Engine::Vector2 AdaptiveInputService::GetAxis(const std::string& id) {
  for (const auto& source : _sources) {
    const Engine::Vector2 value = source->GetAxis(id);
    if (glm::dot(value, value) >= kZeroAxis) return value;
  }
  return {0.0f, 0.0f};
}

bool AdaptiveInputService::GetButton(const std::string& id) {
  return std::any_of(_sources.begin(), _sources.end(), [&](const auto& source) { return source->GetButton(id); });
}

bool AdaptiveInputService::GetButtonDown(const std::string& id) { return GetButton(id) && !WasPressed(id); }

bool AdaptiveInputService::WasPressed(const std::string& id) const {
  auto found = _prevStates.find(id);
  return found != _prevStates.end() && found->second;
}

void AdaptiveInputService::Tick() {
  std::vector<std::string> ids;
  for (const auto& source : _sources)
    for (auto& id : source->RegisteredButtons())
      if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(std::move(id));
  for (const auto& id : ids) {
    const bool pressed = GetButton(id);
    const bool rising = pressed && !WasPressed(id);
    // Stored before the event is raised, so a handler that asks GetButtonDown for this id already
    // gets false.
    _prevStates[id] = pressed;
    if (rising) _onButtonPressed.Invoke(id);
  }
  for (const auto& source : _sources) source->Tick();
}

}  // namespace Game::Scripts::Infrastructure
