/*
 * Passes the animated alpha value on to the object's CanvasGroup, clamped to 0..1, and ignores
 * curves of other names.
 */
#include "framework/core/AnimatedCanvasAlpha.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

namespace ORBEX {

const bool AnimatedCanvasAlpha::registered =
    Engine::TypeBuilder<AnimatedCanvasAlpha>("AnimatedCanvasAlpha").Base<Engine::Behaviour>().Done();

// Looks the group up once and keeps it; the search, then the adding, run again whenever the
// reference tests empty.
Engine::UI::CanvasGroup* AnimatedCanvasAlpha::Group() {
  if (!_group) _group = GetGameObject()->GetComponent<Engine::UI::CanvasGroup>();
  if (!_group) _group = GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
  return _group.Get();
}

void AnimatedCanvasAlpha::SetAnimatedFloat(const std::string& name, float value) {
  if (name == property) Group()->SetAlpha(std::clamp(value, 0.0f, 1.0f));
}

}  // namespace ORBEX
