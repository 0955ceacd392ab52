#include "engine/rig/CameraBrain.h"

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraRigSystem.h"
#include "engine/rig/VirtualCameraBase.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {

bool CameraBrain::IsLive(const VirtualCameraBase* camera) const {
  if (!camera) return false;
  if (_active.Get() == camera) return true;
  return _blend && _blend->Uses(camera);
}

void CameraBrain::OnEnable() { Runtime::Current().GetSystem<CameraRigSystem>().Add(this); }

void CameraBrain::OnDisable() {
  if (auto* runtime = Runtime::CurrentOrNull()) runtime->GetSystem<CameraRigSystem>().Remove(this);
}

void CameraBrain::Advance(float deltaTime) {
  // The running blend moves on first, so an interruption continues from this frame's view.
  if (_blend) {
    _blend->Advance(deltaTime);
    if (_blend->IsFinished()) _blend.reset();
  }
  VirtualCameraBase* candidate = Runtime::Current().GetSystem<CameraRigSystem>().HighestPriorityCamera();
  // A destroyed active camera reads as empty, so a live candidate counts as a change.
  if (candidate != _active.Get()) {
    Ref<CameraBrain> self(this);
    SwitchTo(candidate);
    if (!self) return;  // an activated handler destroyed the brain
  }
  WriteOutput();
}

void CameraBrain::SwitchTo(VirtualCameraBase* incoming) {
  VirtualCameraBase* outgoing = _active.Get();
  if (!incoming) {
    // Nothing to show: the real camera stays where it was.
    _active.Reset();
    _blend.reset();
    return;
  }
  if (_hasOutput && !_defaultBlend.IsCut()) {
    // Blend from what is on screen now: the running blend, or the previous camera (held at
    // its last view when it is gone).
    CameraBlendSource from = _blend ? CameraBlendSource(std::move(_blend)) : CameraBlendSource(outgoing, _output);
    _blend = std::make_unique<CameraBlend>(std::move(from), incoming, _defaultBlend);
  } else {
    _blend.reset();
  }
  _active = incoming;
  _cameraActivated.Invoke(incoming, outgoing);
}

void CameraBrain::WriteOutput() {
  if (_blend) _output = _blend->Evaluate();
  else if (VirtualCameraBase* active = _active.Get()) _output = active->State();
  else return;
  _hasOutput = true;
  GetTransform()->SetPositionAndRotation(_output.position, _output.rotation);
  if (auto* camera = GetGameObject()->GetComponent<Camera>()) {
    camera->SetFieldOfView(_output.lens.fieldOfView);
    camera->SetNearClipPlane(_output.lens.nearClipPlane);
    camera->SetFarClipPlane(_output.lens.farClipPlane);
  }
}

const bool CameraBrain::registered = TypeBuilder<CameraBrain>("CameraBrain")
                                         .Base<Behaviour>()
                                         .Field("_defaultBlend", &CameraBrain::_defaultBlend)
                                         .Field("_worldUpOverride", &CameraBrain::_worldUpOverride)
                                         .Field("_ignoreTimeScale", &CameraBrain::_ignoreTimeScale)
                                         .Done();

}  // namespace Engine
