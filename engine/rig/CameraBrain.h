#pragma once
// CameraBrain: sits on the real camera's object and shows the rig's virtual cameras through
// it. Each rig step it takes the highest-priority live virtual camera; when that changes it
// raises CameraActivated(incoming, outgoing) and blends from the old view over the default
// blend (or cuts). The first camera it ever shows is a cut. It then writes the view's pose
// to its own transform and the lens (field of view, clip planes) to the Camera beside it.
//
// Blends run on the scaled delta, or on the unscaled one with IgnoreTimeScale. The pointers
// an activated handler receives are valid during the call only.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/rig/CameraBlend.h"
#include "engine/rig/CameraState.h"

namespace Engine {

class VirtualCameraBase;

class CameraBrain final : public Behaviour {
 public:
  VirtualCameraBase* ActiveVirtualCamera() const { return _active.Get(); }
  bool IsBlending() const { return _blend != nullptr; }
  // True for the active camera and for every camera the running blend still shows.
  bool IsLive(const VirtualCameraBase* camera) const;

  const CameraBlendDefinition& DefaultBlend() const { return _defaultBlend; }
  void SetDefaultBlend(const CameraBlendDefinition& blend) { _defaultBlend = blend; }
  // A transform whose rotation is the rig's up reference (its up is "up", its forward the
  // world forward of orbit cameras); none: world +Y up.
  Transform* WorldUpOverride() const { return _worldUpOverride.Get(); }
  void SetWorldUpOverride(Transform* reference) { _worldUpOverride = reference; }
  bool IgnoreTimeScale() const { return _ignoreTimeScale; }
  void SetIgnoreTimeScale(bool ignore) { _ignoreTimeScale = ignore; }

  Event<VirtualCameraBase*, VirtualCameraBase*>& CameraActivated() { return _cameraActivated; }

  // One rig step; the rig system calls it after the virtual cameras have updated.
  void Advance(float deltaTime);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SwitchTo(VirtualCameraBase* incoming);
  void WriteOutput();

  CameraBlendDefinition _defaultBlend;
  Ref<Transform> _worldUpOverride;
  bool _ignoreTimeScale = false;

  Ref<VirtualCameraBase> _active;
  bool _hasOutput = false;
  std::unique_ptr<CameraBlend> _blend;
  CameraState _output;
  Event<VirtualCameraBase*, VirtualCameraBase*> _cameraActivated;
};

}  // namespace Engine
