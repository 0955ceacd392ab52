#pragma once
// CameraBlend: the running move of the real camera from one view to another.
//
// The source is a virtual camera or, when a blend is interrupted by another change, that
// unfinished blend itself, so the view keeps moving smoothly from wherever it was. Each side
// remembers its last state: a camera destroyed mid-blend is held where it last was. A nested
// blend that finishes collapses into its destination camera.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/rig/CameraState.h"
#include "engine/scene/FieldCodec.h"

namespace Engine {

class VirtualCameraBase;

enum class CameraBlendStyle { Cut, EaseInOut, Linear };

struct CameraBlendDefinition {
  using IsDataStruct = void;
  CameraBlendStyle style = CameraBlendStyle::EaseInOut;
  float time = 2;  // s

  bool IsCut() const { return style == CameraBlendStyle::Cut || time <= 0; }
  // The destination's weight at a progress of 0..1.
  float Weight(float progress) const;
};

class CameraBlend;

// One side of a blend.
class CameraBlendSource {
 public:
  explicit CameraBlendSource(VirtualCameraBase* camera, const CameraState& lastState);
  explicit CameraBlendSource(std::unique_ptr<CameraBlend> blend);
  CameraBlendSource(CameraBlendSource&&) noexcept;
  CameraBlendSource& operator=(CameraBlendSource&&) noexcept;
  ~CameraBlendSource();

  CameraState Evaluate();
  void Advance(float deltaTime);
  bool Uses(const VirtualCameraBase* camera) const;
  VirtualCameraBase* Camera() const { return _blend ? nullptr : _camera.Get(); }

 private:
  Ref<VirtualCameraBase> _camera;
  std::unique_ptr<CameraBlend> _blend;
  CameraState _last;
};

class CameraBlend {
 public:
  CameraBlend(CameraBlendSource from, VirtualCameraBase* to, const CameraBlendDefinition& definition);

  VirtualCameraBase* To() const { return _toSide.Camera(); }
  bool IsFinished() const { return _elapsed >= _definition.time; }
  void Advance(float deltaTime);
  CameraState Evaluate();
  bool Uses(const VirtualCameraBase* camera) const;
  // The destination's state (its last one once it is gone).
  CameraState DestinationState();

 private:
  CameraBlendSource _from;
  CameraBlendSource _toSide;
  CameraBlendDefinition _definition;
  float _elapsed = 0;
};

}  // namespace Engine
