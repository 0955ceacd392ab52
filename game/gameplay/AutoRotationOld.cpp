/*
 * Turns an object about its own axis by one frame's worth per Animate call, on the device that
 * runs shared objects. Awake also creates a child holder, scaled to cancel the object's world
 * scale, and Parent hands it out so that whatever is attached there keeps its size.
 */
#include "game/gameplay/AutoRotationOld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/RoomRole.h"

namespace Game::Scripts::Level {

const bool AutoRotationOld::registered = Engine::TypeBuilder<AutoRotationOld>("AutoRotationOld")
                                             .Base<Engine::Behaviour>()
                                             .Field("rotationAxis", &AutoRotationOld::rotationAxis)
                                             .Field("rotationSpeed", &AutoRotationOld::rotationSpeed)
                                             .Field("isCanParantable", &AutoRotationOld::isCanParantable)
                                             .Done();

void AutoRotationOld::Awake() {
  Engine::GameObject* holder = Engine::GameObject::Create(kHolderName);
  holder->GetTransform()->SetParent(GetTransform(), false);
  holder->GetTransform()->SetLocalPosition(Engine::Vectors::Zero);
  _characterHolder = holder;
  InitParentScale();
}

void AutoRotationOld::InitParentScale() {
  if (!isCanParantable || !_characterHolder) return;
  const Engine::Vector3 scale = GetTransform()->LossyScale();
  _characterHolder->GetTransform()->SetLocalScale({1 / scale.x, 1 / scale.y, 1 / scale.z});
}

Engine::Transform* AutoRotationOld::Parent() {
  if (!isCanParantable || !_characterHolder) return nullptr;
  // Recomputed on each request, since the object's scale may have changed since Awake.
  InitParentScale();
  return _characterHolder->GetTransform();
}

void AutoRotationOld::Animate() {
  if (!RoomRole::RunsSharedObjects() || !GetGameObject()->ActiveInHierarchy()) return;
  // The speed is in degrees per second; scaling by the frame time keeps it independent of the
  // frame rate as long as Animate is called once a frame.
  GetTransform()->Rotate(rotationAxis, rotationSpeed * Engine::Time::DeltaTime(), Engine::Space::Self);
}

}  // namespace Game::Scripts::Level
