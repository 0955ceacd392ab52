#pragma once
// TriggerEvent: one action of a trigger zone, as the level designer sets it: what to do, to
// which object, after what delay, and the values of that kind of action.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/scene/BoundEvent.h"

namespace Game::Scripts::Triggers {

enum class TriggerActionType {
  MoveObject = 0,
  ToggleActive = 1,
  FadeObject = 2,
  ChangeMaterial = 3,
  InvokeBoundEvent = 4
};
enum class AxisOption { X = 0, Y = 1, Z = 2, XY = 3, XZ = 4, YZ = 5, XYZ = 6 };

struct TriggerEvent {
  using IsDataStruct = void;
  std::string Name;  // a label for the level designer
  TriggerActionType actionType = TriggerActionType::MoveObject;
  Engine::Ref<Engine::GameObject> target;
  float delay = 0;  // s of game time before acting
  AxisOption axisOption = AxisOption::XYZ;
  Engine::Vector3 moveOffset{0, 0, 0};  // world offset
  float moveDuration = 1;
  bool setActive = true;
  float fadeTargetAlpha = 0;
  float fadeSpeed = 2;  // opacity per second
  bool disableCollidersWhenInvisible = true;
  bool enableCollidersWhenVisible = true;
  std::shared_ptr<Engine::Material> materialToApply;
  bool includeChildren = true;
  bool instancePerRenderer = true;
  Engine::BoundEvent<> onEvent;
};

}  // namespace Game::Scripts::Triggers
