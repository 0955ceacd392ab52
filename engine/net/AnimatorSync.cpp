/*
 * Copies animator parameters and the state of layer 0 from an owner to its copies over a network
 * view's stream. Awake registers one observer for both directions, and the stream tells Observe
 * whether to write or read. The layout is a count, then hash, type and value for each parameter,
 * then the state hash; both branches must keep this order. A reader takes in the whole update
 * before it touches the animator, so a truncated one changes nothing.
 */
#include "engine/net/AnimatorSync.h"

#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/net/NetworkView.h"
#include "engine/net/ViewStream.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine::Net {
namespace {

struct SentParameter {
  std::int32_t hash = 0;
  std::int32_t type = 0;  // AnimatorControllerParameterType
  float f = 0;
  std::int32_t i = 0;
  bool b = false;
};

// Serves both directions. The type must go before the value, because a reader learns from it which
// field comes next.
void Serialize(ViewStream& stream, SentParameter& p) {
  stream.Serialize(p.hash);
  stream.Serialize(p.type);
  switch (static_cast<AnimatorControllerParameterType>(p.type)) {
    case AnimatorControllerParameterType::Float: stream.Serialize(p.f); break;
    case AnimatorControllerParameterType::Int: stream.Serialize(p.i); break;
    case AnimatorControllerParameterType::Bool:
    case AnimatorControllerParameterType::Trigger: stream.Serialize(p.b); break;
  }
}

bool KnownType(std::int32_t type) {
  return type >= static_cast<std::int32_t>(AnimatorControllerParameterType::Float) &&
         type <= static_cast<std::int32_t>(AnimatorControllerParameterType::Trigger);
}

}  // namespace

void AnimatorSync::Awake() {
  auto* view = GetComponent<NetworkView>();
  if (!view) view = GetGameObject()->AddComponent<NetworkView>();
  view->AddObserver([this](ViewStream& stream) { Observe(stream); });
}

Animator* AnimatorSync::FindAnimator() {
  if (!_animator) _animator = GetGameObject()->GetComponentInChildren<Animator>(true);
  return _animator.Get();
}

void AnimatorSync::Observe(ViewStream& stream) {
  Animator* animator = FindAnimator();
  const AnimatorController* controller = animator ? animator->RuntimeAnimatorController().get() : nullptr;
  if (stream.IsWriting()) {
    std::vector<SentParameter> parameters;
    if (controller) {
      for (const auto& parameter : controller->Parameters()) {
        SentParameter p;
        p.hash = parameter.nameHash;
        p.type = static_cast<std::int32_t>(parameter.type);
        switch (parameter.type) {
          case AnimatorControllerParameterType::Float: p.f = animator->GetFloat(p.hash); break;
          case AnimatorControllerParameterType::Int: p.i = animator->GetInteger(p.hash); break;
          case AnimatorControllerParameterType::Bool:
          case AnimatorControllerParameterType::Trigger: p.b = animator->GetBool(p.hash); break;
        }
        parameters.push_back(p);
        // Keeps the count within what the reader accepts. With 70 parameters the first 64 go out;
        // a count of 70 would make the reader drop the whole update.
        if (static_cast<std::int32_t>(parameters.size()) == kMaxParameters) break;
      }
    }
    auto count = static_cast<std::int32_t>(parameters.size());
    stream.Serialize(count);
    for (auto& p : parameters) Serialize(stream, p);
    // With no controller, a zero count and a zero state still go out, so the layout stays the same
    // for the reader.
    std::int32_t state = controller ? animator->GetCurrentAnimatorStateInfo(0).shortNameHash : 0;
    stream.Serialize(state);
    return;
  }

  std::int32_t count = 0;
  stream.Serialize(count);
  // Checked before the vector is sized, as a negative count would turn into a huge size.
  if (!stream.IsGood() || count < 0 || count > kMaxParameters) return;
  std::vector<SentParameter> parameters(static_cast<std::size_t>(count));
  for (auto& p : parameters) {
    Serialize(stream, p);
    if (!stream.IsGood() || !KnownType(p.type)) return;  // the rest cannot be read
  }
  std::int32_t state = 0;
  stream.Serialize(state);
  // The controller is tested only after all fields are read, so that the next observer on the
  // stream starts at its own data.
  if (!stream.IsGood() || !controller) return;
  for (const auto& p : parameters) {
    // Both hash and type must match: a parameter that is a Float on the owner and an Int here is
    // skipped.
    const int index = controller->FindParameter(p.hash);
    if (index < 0 ||
        static_cast<std::int32_t>(controller->Parameters()[static_cast<std::size_t>(index)].type) != p.type)
      continue;
    switch (static_cast<AnimatorControllerParameterType>(p.type)) {
      case AnimatorControllerParameterType::Float:
        // NaN or infinity is dropped and the copy keeps its previous value.
        if (std::isfinite(p.f)) animator->SetFloat(p.hash, p.f);
        break;
      case AnimatorControllerParameterType::Int: animator->SetInteger(p.hash, p.i); break;
      case AnimatorControllerParameterType::Bool: animator->SetBool(p.hash, p.b); break;
      case AnimatorControllerParameterType::Trigger:
        // An unset trigger is not passed on, so one still pending on the copy is left alone.
        if (p.b) animator->SetTrigger(p.hash);
        break;
    }
  }
  // Zero means the owner sent no state. A copy already in that state is left to play on, and
  // HasState covers a controller that lacks it.
  if (state != 0 && !animator->IsInTransition(0) && animator->GetCurrentAnimatorStateInfo(0).shortNameHash != state &&
      animator->HasState(0, state))
    animator->Play(state, 0);
}

// Templates name it beside their NetworkView, as they do TransformSync.
const bool AnimatorSync::registered = TypeBuilder<AnimatorSync>("AnimatorSync").Base<Component>().Done();

}  // namespace Engine::Net
