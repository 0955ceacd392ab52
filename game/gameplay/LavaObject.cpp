/*
 * Raises the lava a little each frame and pulls it up whenever it falls too far behind its target.
 * Class-wide events steer it: the handlers bound in OnEnable set or clear `_isMove`, and Update
 * reads that flag on its next run. The bindings last as long as the component is enabled, so
 * switching itself off at the finish also cuts it off from later events.
 */
#include "game/gameplay/LavaObject.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/Finish.h"
#include "game/gameplay/LevelEvents.h"
#include "game/gameplay/PauseState.h"
#include "game/gameplay/TimeToBreakState.h"

namespace Game::Scripts::Level {

const bool LavaObject::registered = Engine::TypeBuilder<LavaObject>("LavaObject")
                                        .Base<Engine::Behaviour>()
                                        .Field("checkpointsSystem", &LavaObject::checkpointsSystem)
                                        .Field("target", &LavaObject::target)
                                        .Field("speed", &LavaObject::speed)
                                        .Field("maxDistance", &LavaObject::maxDistance)
                                        .Field("_isMove", &LavaObject::_isMove)
                                        .Method("DeactivateMove", &LavaObject::DeactivateMove)
                                        .Method("ActivateMove", &LavaObject::ActivateMove)
                                        .Method("SetToCharacterPosition", &LavaObject::SetToCharacterPosition)
                                        .Method("CharacterFinish", &LavaObject::CharacterFinish)
                                        .Done();

// Each event bound here needs its RemoveTarget in OnDisable, since the events are class-wide and
// would go on calling this object.
void LavaObject::OnEnable() {
  LevelEvents::OnCharacterDeath().Add({this, &LavaObject::DeactivateMove});
  LevelEvents::OnCharacterChangeResetCheckpoint().Add({this, &LavaObject::SetToCharacterPosition});
  LevelEvents::OnCharacterChangeFastNextCheckpoint().Add({this, &LavaObject::SetToCharacterPosition});
  TimeToBreakState::OnTimeToBreakStarted().Add({this, &LavaObject::DeactivateMove});
  TimeToBreakState::OnTimeToBreakEnded().Add({this, &LavaObject::ActivateMove});
  PauseState::OnTimeToBreakStarted().Add({this, &LavaObject::DeactivateMove});
  PauseState::OnTimeToBreakEnded().Add({this, &LavaObject::ActivateMove});
  CheckpointSystem::Finish::OnCharacterFinish().Add({this, &LavaObject::CharacterFinish});
}

void LavaObject::OnDisable() {
  LevelEvents::OnCharacterDeath().RemoveTarget(this);
  LevelEvents::OnCharacterChangeResetCheckpoint().RemoveTarget(this);
  LevelEvents::OnCharacterChangeFastNextCheckpoint().RemoveTarget(this);
  TimeToBreakState::OnTimeToBreakStarted().RemoveTarget(this);
  TimeToBreakState::OnTimeToBreakEnded().RemoveTarget(this);
  PauseState::OnTimeToBreakStarted().RemoveTarget(this);
  PauseState::OnTimeToBreakEnded().RemoveTarget(this);
  CheckpointSystem::Finish::OnCharacterFinish().RemoveTarget(this);
}

void LavaObject::SetToCharacterPosition() {
  if (target) SetY(target->Position().y - maxDistance);
  // Set even without a target; this is what restarts lava that a death has stopped.
  _isMove = true;
}

void LavaObject::CharacterFinish() {
  _isMove = false;
  // Disabling runs OnDisable, so the end of a later pause cannot set the flag again.
  SetEnabled(false);
}

void LavaObject::Update() {
  // The gate holds back the catch-up jump as well as the rise.
  if (checkpointsSystem && checkpointsSystem->CurrentCheckpointIndex() < 1) return;
  if (!_isMove || !target) return;
  const float floor = target->Position().y - maxDistance;
  // With the target at 10 and maxDistance 5 the floor is 5. The frame that jumps there does not
  // rise as well.
  if (GetTransform()->Position().y < floor) {
    SetY(floor);
    return;
  }
  // World space keeps the rise vertical even if the object is rotated.
  GetTransform()->Translate({0, speed * Engine::Time::DeltaTime(), 0}, Engine::Space::World);
}

void LavaObject::SetY(float y) {
  Engine::Vector3 position = GetTransform()->Position();
  position.y = y;
  GetTransform()->SetPosition(position);
}

}  // namespace Game::Scripts::Level
