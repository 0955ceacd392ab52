/*
 * Chooses a camera pose from the screen's proportions and moves the camera there with one tween
 * sequence. Both public requests kill the running sequence before TweenTo builds the next, so at
 * most one drives the camera. AdjustCameraPositionToCharacter asks PoseFor for the target, while
 * ResetToDefault uses the fixed default.
 */
#include "game/gameplay/CameraAdjuster.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Game::Scripts::Level {

namespace {
using P = AspectRatioPosition;
// Initialised for its side effect, which is to register the struct's fields; the && chain would
// stop at the first Add that returned false.
const bool poseFields = Engine::StructFields<P>::Add("aspectRatio", &P::aspectRatio) &&
                        Engine::StructFields<P>::Add("cameraPosition", &P::cameraPosition) &&
                        Engine::StructFields<P>::Add("cameraRotation", &P::cameraRotation) &&
                        Engine::StructFields<P>::Add("fieldOfView", &P::fieldOfView);
}  // namespace

const bool CameraAdjuster::registered = Engine::TypeBuilder<CameraAdjuster>("CameraAdjuster")
                                            .Base<Engine::Behaviour>()
                                            .Field("aspectRatioPositions", &CameraAdjuster::aspectRatioPositions)
                                            .Field("defaultAspectRatioPosition",
                                                   &CameraAdjuster::defaultAspectRatioPosition)
                                            .Field("mainCamera", &CameraAdjuster::mainCamera)
                                            .Field("aspectRatioTolerance", &CameraAdjuster::aspectRatioTolerance)
                                            .Field("tweenDuration", &CameraAdjuster::tweenDuration)
                                            .Method("AdjustCameraPositionToCharacter",
                                                    &CameraAdjuster::AdjustCameraPositionToCharacter)
                                            .Method("ResetToDefault", &CameraAdjuster::ResetToDefault)
                                            .Done();

// The pointer leads into aspectRatioPositions, so it holds only until that list changes.
const AspectRatioPosition* CameraAdjuster::PoseFor(float aspect) const {
  if (aspectRatioPositions.empty()) return nullptr;
  // The first match wins, not the closest, so order matters where tolerances overlap. At 2.1, 16:9
  // is 0.32 away and 19.5:9 only 0.07, so the latter is taken.
  for (const AspectRatioPosition& pose : aspectRatioPositions)
    if (std::fabs(pose.Ratio() - aspect) <= aspectRatioTolerance) return &pose;
  return &aspectRatioPositions.front();
}

void CameraAdjuster::AdjustCameraPositionToCharacter() {
  // Comes before the pose lookup, so an empty list still stops a running tween.
  _sequence.Kill();
  const int height = Engine::Screen::Height();
  // A height of zero gives ratio 0 instead of a division by zero.
  const float aspect = height > 0 ? static_cast<float>(Engine::Screen::Width()) / static_cast<float>(height) : 0;
  if (const AspectRatioPosition* pose = PoseFor(aspect)) TweenTo(*pose);
}

void CameraAdjuster::ResetToDefault() {
  _sequence.Kill();
  TweenTo(defaultAspectRatioPosition);
}

// Killing leaves the camera wherever the tween had brought it.
void CameraAdjuster::OnDisable() { _sequence.Kill(); }

// Without a camera nothing starts, though the callers have already stopped the old tween.
void CameraAdjuster::TweenTo(const AspectRatioPosition& pose) {
  Engine::Camera* camera = mainCamera.Get();
  if (!camera) return;
  Engine::Transform* transform = camera->GetTransform();
  _sequence = Engine::Tweens::CreateSequence();
  // Join runs the turn and the field of view alongside the move, so all three end together after
  // tweenDuration.
  _sequence.Append(Engine::Tweens::Move(transform, pose.cameraPosition, tweenDuration))
      .Join(Engine::Tweens::Rotate(transform, pose.cameraRotation, tweenDuration))
      .Join(Engine::Tweens::FieldOfView(camera, pose.fieldOfView, tweenDuration));
}

}  // namespace Game::Scripts::Level
