/*
 * Shares one pose between machines through an observer that Awake registers on the object's
 * NetworkView, adding the view if the object has none. Writing stops once the pose is in the
 * stream; reading turns an accepted pose into the target of a blend, which Update then advances
 * frame by frame until it reaches 1.
 */
#include "engine/net/TransformSync.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/net/NetworkView.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine::Net {
namespace {

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(Quaternion q) {
  return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

}  // namespace

void TransformSync::Awake() {
  _view = GetComponent<NetworkView>();
  if (!_view) _view = GetGameObject()->AddComponent<NetworkView>();
  _view->AddObserver([this](ViewStream& stream) { Observe(stream); });
}

void TransformSync::Observe(ViewStream& stream) {
  Transform* t = GetTransform();
  Vector3 position = t->Position();
  Quaternion rotation = t->Rotation();
  stream.Serialize(position);
  stream.Serialize(rotation);
  if (stream.IsWriting()) return;
  // A copy takes only a whole, finite pose with a usable rotation.
  const float length = glm::length(rotation);
  if (!stream.IsGood() || !IsFinite(position) || !IsFinite(rotation) || length < 0.5f || length > 2.0f) return;
  // The first pose has nothing to blend from, so both ends are equal and the next Update lands on
  // it. Later ones start at the pose held now, even halfway through a blend, which avoids a jump.
  _fromPosition = _hasTarget ? t->Position() : position;
  _fromRotation = _hasTarget ? t->Rotation() : glm::normalize(rotation);
  _toPosition = position;
  _toRotation = glm::normalize(rotation);
  _hasTarget = true;
  _blend = 0;
}

void TransformSync::Update() {
  if (!_view || _view->IsMine() || !_hasTarget || _blend >= 1) return;
  // With 0.1 s and frames of 0.025 s the blend grows by 0.25, so it ends after about four frames.
  // A time of zero or less jumps straight to the target.
  _blend = _interpolationTime > 0 ? std::min(1.0f, _blend + Time::UnscaledDeltaTime() / _interpolationTime) : 1.0f;
  GetTransform()->SetPositionAndRotation(glm::mix(_fromPosition, _toPosition, _blend),
                                         glm::slerp(_fromRotation, _toRotation, _blend));
}

const bool TransformSync::registered = TypeBuilder<TransformSync>("TransformSync")
                                           .Base<Component>()
                                           .Field("_interpolationTime", &TransformSync::_interpolationTime)
                                           .Done();

}  // namespace Engine::Net
