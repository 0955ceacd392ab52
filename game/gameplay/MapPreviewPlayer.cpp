/*
 * Flies a preview camera along a path by copying a dolly cart's position to it every frame. Play
 * rewinds both, raises the camera's priority and starts the Preview routine, which sets the cart's
 * speed until the way ends or a skip input arrives. The routine and Skip both finish through
 * CompletePlay, and the _preview handle tells whether a flight is running.
 */
#include "game/gameplay/MapPreviewPlayer.h"

#include "engine/anim/AnimationCurveCodec.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/MainStarter.h"

namespace Game::Scripts::Level {

const bool MapPreviewPlayer::registered = Engine::TypeBuilder<MapPreviewPlayer>("MapPreviewPlayer")
                                              .Base<Engine::Behaviour>()
                                              .Field("dollyCart", &MapPreviewPlayer::dollyCart)
                                              .Field("virtualCamera", &MapPreviewPlayer::virtualCamera)
                                              .Field("speedCurve", &MapPreviewPlayer::speedCurve)
                                              .Field("speedMultiplier", &MapPreviewPlayer::speedMultiplier)
                                              .Field("previewPriority", &MapPreviewPlayer::previewPriority)
                                              .Done();

void MapPreviewPlayer::SetUp(Engine::DollyCart* cart, Engine::VirtualCameraBase* camera, Engine::AnimationCurve curve,
                             float multiplier) {
  dollyCart = cart;
  virtualCamera = camera;
  speedCurve = std::move(curve);
  speedMultiplier = multiplier;
}

// Looked up on first use and then cached; while nothing is found, each call searches again.
Engine::PathFollower* MapPreviewPlayer::CameraPath() {
  if (!_cameraPath && virtualCamera) _cameraPath = virtualCamera->GetComponent<Engine::PathFollower>();
  return _cameraPath.Get();
}

void MapPreviewPlayer::Play() {
  if (dollyCart) {
    // The cart stays enabled after a flight, so on a replay the zero speed holds it at the start
    // during the delay.
    dollyCart->SetSpeed(0);
    dollyCart->SetPosition(0);
  }
  if (auto* path = CameraPath()) path->SetPathPosition(0);
  if (virtualCamera) virtualCamera->SetPriority(previewPriority);
  GetGameObject()->SetActive(true);
  // Play during a flight rewinds it but keeps the running routine, so two never drive the cart
  // together.
  if (!_preview) _preview = StartRoutine(Preview());
}

Engine::Routine MapPreviewPlayer::Preview() {
  Engine::PathFollower* path = CameraPath();
  const int waypoints = path && path->Path() ? path->Path()->WaypointCount() : 0;
  co_await Engine::Wait::Seconds(kStartDelaySeconds);
  if (dollyCart) dollyCart->SetEnabled(true);
  // Space counts while held, so holding it through the start delay skips as soon as the delay
  // ends. The gamepad button counts only in the frame it is pressed.
  const auto skipped = [this] {
    return Engine::Input::GetKey(Engine::KeyCode::Space) || (_skipAction && _skipAction->WasPressedThisFrame());
  };
  // Five waypoints have positions 0 to 4, so the flight ends at 4. Without a path or cart the loop
  // is passed over and the preview completes right after the delay.
  while (path && dollyCart && path->PathPosition() < static_cast<float>(waypoints - 1) && !skipped()) {
    // The curve is read at position over waypoint count: with five waypoints, position 2 reads it
    // at 0.4 and the end of the way at 0.8.
    const float along = waypoints > 0 ? dollyCart->Position() / static_cast<float>(waypoints) : 0.0f;
    dollyCart->SetSpeed(speedCurve.Evaluate(along) * speedMultiplier);
    path->SetPathPosition(dollyCart->Position());
    co_await Engine::Wait::NextFrame();
  }
  // Cleared before CompletePlay, which would otherwise stop the very routine that is calling it.
  _preview = {};
  CompletePlay();
}

void MapPreviewPlayer::CompletePlay() {
  if (virtualCamera) virtualCamera->SetPriority(0);
  // After a Skip the routine is still waiting; left running, it could complete the preview a
  // second time.
  if (_preview) StopRoutine(_preview);
  _preview = {};
  // Listeners run with IsPlaying() already false and before this method deactivates the object.
  _onCompletePlay.Invoke();
  GetGameObject()->SetActive(false);
}

void MapPreviewPlayer::SetAnimatePoint(Starter::MainStarter* mainStarter) {
  if (mainStarter && virtualCamera) mainStarter->SetPointTo(virtualCamera->GetTransform());
}

std::shared_ptr<Engine::InputAction> MapPreviewPlayer::InitializeInputAction(Engine::Gamepad&) {
  // Kept in the field as well as returned, because the flight loop polls it; until this call only
  // Space is checked there.
  _skipAction = std::make_shared<Engine::InputAction>("Skip", Engine::InputActionType::Button, "<Gamepad>/buttonSouth");
  _skipAction->Enable();
  return _skipAction;
}

}  // namespace Game::Scripts::Level
