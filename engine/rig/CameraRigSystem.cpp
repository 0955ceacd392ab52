/*
 * Keeps lists of the enabled rig parts and steps them once per frame from a runtime stage handler.
 * Components add and remove themselves, and Step moves the carts, then updates the virtual
 * cameras, then lets the brains choose among them through HighestPriorityCamera. The lists hold
 * Refs, so an entry whose object is gone reads as empty and is skipped.
 */
#include "engine/rig/CameraRigSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/RefVector.h"
#include "engine/core/Time.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/DollyCart.h"
#include "engine/rig/VirtualCameraBase.h"

namespace Engine {
CameraRigSystem::CameraRigSystem() {
  // The handler captures this, so the destructor has to remove it while a runtime still exists.
  _handler = Runtime::Current().AddStageHandler(FrameOrder::kVirtualCameras, [this] { Step(); });
}
CameraRigSystem::~CameraRigSystem() {
  if (auto* runtime = Runtime::CurrentOrNull()) runtime->RemoveStageHandler(_handler);
}

void CameraRigSystem::Add(VirtualCameraBase* camera) { AddOnce(_cameras, camera); }
void CameraRigSystem::Remove(VirtualCameraBase* camera) { Drop(_cameras, camera); }
void CameraRigSystem::Add(CameraBrain* brain) { AddOnce(_brains, brain); }
void CameraRigSystem::Remove(CameraBrain* brain) { Drop(_brains, brain); }
void CameraRigSystem::Add(DollyCart* cart) { AddOnce(_carts, cart); }
void CameraRigSystem::Remove(DollyCart* cart) { Drop(_carts, cart); }

VirtualCameraBase* CameraRigSystem::HighestPriorityCamera() const {
  VirtualCameraBase* best = nullptr;
  for (const auto& ref : _cameras) {
    VirtualCameraBase* camera = ref.Get();
    if (!camera || !camera->IsLive()) continue;
    // The stamp decides between equal priorities: at priority 20, stamp 7 beats stamp 4 whatever
    // their order in the list.
    if (!best || camera->Priority() > best->Priority() ||
        (camera->Priority() == best->Priority() && camera->ActivationStamp() > best->ActivationStamp()))
      best = camera;
  }
  return best;
}

Quaternion CameraRigSystem::WorldUpReference() const {
  for (const auto& brain : _brains)
    if (brain && brain->IsActiveAndEnabled())
      if (Transform* up = brain->WorldUpOverride()) return up->Rotation();
  return IdentityRotation();
}

bool CameraRigSystem::TryReadInputAxis(const std::string& axisName, float& value) const {
  if (axisName.empty() || !_inputAxisProvider) return false;
  try {
    // The assignment happens only after the provider returns, so a throw leaves the caller's value
    // as it was.
    value = _inputAxisProvider(axisName);
    return true;
  } catch (const std::exception& e) {
    Log::Error("Camera rig: the input axis provider failed for '" + axisName + "': " + e.what());
  } catch (...) {
    Log::Error("Camera rig: the input axis provider failed for '" + axisName + "'");
  }
  return false;
}

void CameraRigSystem::Step() {
  const float delta = Time::DeltaTime();
  for (const auto& cart : Live(_carts))
    if (cart && cart->IsActiveAndEnabled()) cart->Advance(delta);
  // Read after the carts have moved, so an up reference riding a cart gives this frame's rotation.
  const Quaternion worldUp = WorldUpReference();
  for (const auto& camera : Live(_cameras))
    if (camera && camera->IsLive()) camera->UpdateCameraState(worldUp, delta);
  // Each brain is checked again when its turn comes, since an activation handler run by an earlier
  // one may have destroyed or disabled it.
  for (const auto& brain : Live(_brains))
    if (brain && brain->IsActiveAndEnabled())
      brain->Advance(brain->IgnoreTimeScale() ? Time::UnscaledDeltaTime() : delta);
}

}  // namespace Engine
