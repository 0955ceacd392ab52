/*
 * Mixes two camera views by a weight that grows with elapsed time. A blend pulls a state from each
 * of its two sides, and a side gets it from a live camera, from a nested blend or from the last
 * state it stored. Advance and Evaluate therefore recurse through nested blends, and Advance
 * replaces a finished nested blend with its destination.
 */
#include "engine/rig/CameraBlend.h"

#include "engine/core/Mathf.h"
#include "engine/rig/VirtualCameraBase.h"

namespace Engine {

float CameraBlendDefinition::Weight(float progress) const {
  const float t = Mathf::Clamp01(progress);
  switch (style) {
    case CameraBlendStyle::Cut: return 1;
    case CameraBlendStyle::Linear: return t;
    // At a progress of 0.25 this is 0.0625 x 2.5 = 0.15625, slower than linear; the slope is zero
    // at both ends.
    case CameraBlendStyle::EaseInOut: return t * t * (3 - 2 * t);
  }
  return t;
}

// The state is taken at once, so a camera destroyed before the first Evaluate still leaves a view
// to hold.
CameraBlendSource::CameraBlendSource(VirtualCameraBase* camera, const CameraState& lastState)
    : _camera(camera), _last(camera ? camera->State() : lastState) {}
CameraBlendSource::CameraBlendSource(std::unique_ptr<CameraBlend> blend) : _blend(std::move(blend)) {
  if (_blend) _last = _blend->Evaluate();
}
// These are defaulted here because the class holds a unique_ptr to CameraBlend, which is still
// incomplete where the header declares them.
CameraBlendSource::CameraBlendSource(CameraBlendSource&&) noexcept = default;
CameraBlendSource& CameraBlendSource::operator=(CameraBlendSource&&) noexcept = default;
CameraBlendSource::~CameraBlendSource() = default;

CameraState CameraBlendSource::Evaluate() {
  if (_blend) _last = _blend->Evaluate();
  else if (VirtualCameraBase* camera = _camera.Get()) _last = camera->State();
  return _last;
}

void CameraBlendSource::Advance(float deltaTime) {
  if (!_blend) return;
  _blend->Advance(deltaTime);
  if (!_blend->IsFinished()) return;
  // Both reads must come before the reset, which destroys the blend. If the destination camera is
  // gone, _camera becomes empty and _last keeps supplying its view.
  _last = _blend->DestinationState();
  _camera = _blend->To();
  _blend.reset();
}

bool CameraBlendSource::Uses(const VirtualCameraBase* camera) const {
  if (_blend) return _blend->Uses(camera);
  return camera && _camera.Get() == camera;
}

CameraBlend::CameraBlend(CameraBlendSource from, VirtualCameraBase* to, const CameraBlendDefinition& definition)
    : _from(std::move(from)), _toSide(to, CameraState{}), _definition(definition) {}

void CameraBlend::Advance(float deltaTime) {
  _from.Advance(deltaTime);
  _elapsed += deltaTime;
}

CameraState CameraBlend::DestinationState() { return _toSide.Evaluate(); }

CameraState CameraBlend::Evaluate() {
  // A time of zero or less counts as complete, which also avoids dividing by it.
  const float progress = _definition.time > 0 ? _elapsed / _definition.time : 1;
  return CameraState::Lerp(_from.Evaluate(), _toSide.Evaluate(), _definition.Weight(progress));
}

bool CameraBlend::Uses(const VirtualCameraBase* camera) const { return _toSide.Uses(camera) || _from.Uses(camera); }

namespace {
const bool blendNames = EnumNames<CameraBlendStyle>::Register(
    {{CameraBlendStyle::Cut, "Cut"}, {CameraBlendStyle::EaseInOut, "EaseInOut"}, {CameraBlendStyle::Linear, "Linear"}});
const bool blendFields = StructFields<CameraBlendDefinition>::Add("style", &CameraBlendDefinition::style) &&
                         StructFields<CameraBlendDefinition>::Add("time", &CameraBlendDefinition::time);
}  // namespace

}  // namespace Engine
