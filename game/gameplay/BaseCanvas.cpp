/*
 * Turns a world-space panel to the camera and places its content beside a followed target. Two
 * inputs must arrive before `LateUpdate` does anything: the camera, taken in the start step or
 * through the camera service's event, and the target, given to `Initialize`. Each late update then
 * turns the panel first and places the content second, because the placing uses the panel's new
 * axes. The player's transform comes last, from an awaited character, and only the distance fade
 * needs it.
 */
#include "game/gameplay/BaseCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/di/DiContainer.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/ICameraControllerService.h"
#include "game/gameplay/ICharacterService.h"

namespace Game::Scripts::UI {

namespace {

const bool axisNames = Engine::EnumNames<BaseCanvas::Axis>::Register(
    {{BaseCanvas::Axis::X, "X"}, {BaseCanvas::Axis::Y, "Y"}, {BaseCanvas::Axis::Z, "Z"}});

// Maps an angle to the range from -180 up to but not including 180. For example 350 becomes
// fmod(530, 360) - 180 = -10. `fmod` keeps the sign of its input, so a negative remainder is
// lifted by a full turn first.
float WrapSigned(float degrees) {
  float d = std::fmod(degrees + 180.0f, 360.0f);
  if (d < 0) d += 360.0f;
  return d - 180.0f;
}

}  // namespace

// Runs at static initialisation. As the initialiser of a static member it may name the private
// `Inject` and the private fields.
const bool BaseCanvas::registered = [] {
  Engine::InjectionRegistry::Register(&BaseCanvas::Inject);
  return Engine::TypeBuilder<BaseCanvas>("BaseCanvas")
      .Base<Engine::Behaviour>()
      .Field("content", &BaseCanvas::content)
      .Field("offset", &BaseCanvas::offset)
      .Field("offsetAxis", &BaseCanvas::offsetAxis)
      .Field("minPitch", &BaseCanvas::minPitch)
      .Field("maxPitch", &BaseCanvas::maxPitch)
      .Field("useDistanceFade", &BaseCanvas::useDistanceFade)
      .Field("visibleDistance", &BaseCanvas::visibleDistance)
      .Field("fadeDuration", &BaseCanvas::fadeDuration)
      .Done();
}();

// The character registry comes with the gameplay services; a panel made where none is bound
// still faces the camera, it only never learns the player for its distance fade.
void BaseCanvas::Inject(Engine::DiContainer& container) {
  // Either pointer may stay null, so the code that uses the services checks them first.
  std::shared_ptr<Infrastructure::ICameraControllerService> cameras;
  std::shared_ptr<Infrastructure::ICharacterService> characters;
  container.TryResolve(cameras);
  container.TryResolve(characters);
  Construct(std::move(cameras), std::move(characters));
}

void BaseCanvas::Construct(std::shared_ptr<Infrastructure::ICameraControllerService> cameraControllerService,
                           std::shared_ptr<Infrastructure::ICharacterService> characterService) {
  _cameraControllerService = std::move(cameraControllerService);
  _characterService = std::move(characterService);
}

void BaseCanvas::Start() {
  // The source belongs to the panel because nothing awaits the forgotten task. Cancelling it in
  // `OnDestroy` is the way to end the wait.
  _start = std::make_unique<Engine::CancellationTokenSource>();
  StartAsync(_start->Token()).Forget();
}

Engine::Task<> BaseCanvas::StartAsync(Engine::CancellationToken token) {
  if (content) {
    canvasGroup = content->GetGameObject()->GetComponent<Engine::UI::CanvasGroup>();
    if (!canvasGroup) canvasGroup = content->GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
  }
  // The camera is dealt with before the character, since the wait below may last long or, without
  // a character service, not happen at all.
  if (_cameraControllerService) {
    if (_cameraControllerService->GetMainCamera()) {
      TakeCamera();
    } else {
      _cameraControllerService->AddOnCameraReady(
          Infrastructure::ICameraControllerService::CameraReadyHandler(this, &BaseCanvas::OnCameraReady));
      // Remembered so that `OnDestroy` removes the handler only if one was added. With a camera
      // already there, none is.
      _subscribedToCamera = true;
    }
  }
  if (!_characterService) co_return;
  // A destroyed panel cancels the wait, which then ends this task without touching the panel.
  auto wait = _characterService->WaitForCharacter(token);
  Level::Character* character = co_await wait;
  if (character) player = character->GetTransform();
}

void BaseCanvas::OnCameraReady() { TakeCamera(); }

void BaseCanvas::TakeCamera() {
  Engine::Camera* camera = _cameraControllerService ? _cameraControllerService->GetMainCamera() : nullptr;
  if (!camera) return;
  cameraTransform = camera->GetTransform();
  // May be null on a camera without a rig. `UpFrame` then falls back to the world's up.
  _brain = camera->GetGameObject()->GetComponent<Engine::CameraBrain>();
  setCamera = true;
}

void BaseCanvas::OnDestroy() {
  // The handler is built again from the same object and method, to match the one added in
  // `StartAsync`.
  if (_subscribedToCamera && _cameraControllerService)
    _cameraControllerService->RemoveOnCameraReady(
        Infrastructure::ICameraControllerService::CameraReadyHandler(this, &BaseCanvas::OnCameraReady));
  _subscribedToCamera = false;
  if (_start) _start->Cancel();
  _fade.Kill();
}

void BaseCanvas::Initialize(Engine::Transform* followed) {
  target = followed;
  // Set before the early returns, so a null target or one without a collider does not keep the
  // radius of the target before it.
  radius = kDefaultRadius;
  if (!followed) return;
  auto* collider = followed->GetGameObject()->GetComponent<Engine::Collider>();
  if (!collider) return;
  const Engine::Bounds bounds = collider->WorldBounds();
  const Engine::Vector3 c = bounds.center, e = bounds.extents, t = followed->Position();
  // The distance from the target's own position to the far side of its bounds along a world axis.
  // With the position at y 0, the centre at y 1 and an extent of 1, the radius is 2. It is
  // measured once, here: later changes of the collider or of the offset axis do not alter it.
  switch (offsetAxis) {
    case Axis::Z: radius = c.z + e.z - t.z; break;
    case Axis::Y: radius = c.y + e.y - t.y; break;
    case Axis::X: radius = c.x + e.x - t.x; break;
    default: radius = Engine::Vector::Magnitude(e); break;
  }
}

void BaseCanvas::LateUpdate() {
  if (!HasCamera() || !target) return;
  Face();
  Place();
  if (useDistanceFade && player) FadeByDistance();
}

Engine::Quaternion BaseCanvas::UpFrame() const {
  Engine::Transform* reference = _brain ? _brain->WorldUpOverride() : nullptr;
  // The quaternion lists w first, so this is the identity: no turn.
  return reference ? reference->Rotation() : Engine::Quaternion{1, 0, 0, 0};
}

// Upright to the up the camera is held to (the rig's world-up reference, turned with the
// player's gravity), so on a side face of the tower the panel stands as the player sees it.
void BaseCanvas::Face() {
  Engine::Transform* panel = GetTransform();
  const Engine::Quaternion frame = UpFrame();
  // The direction runs from the camera to the panel, so the panel's forward points away from the
  // viewer. It is brought into the up frame so that pitch and yaw are measured against that
  // frame's up, and the frame is multiplied back in at the end.
  const Engine::Vector3 d = Engine::Rotation::Inverse(frame) *
                            Engine::Vector::Normalized(panel->Position() - cameraTransform->Position());
  const Engine::Vector3 look = Engine::Rotation::ToEuler(Engine::Rotation::LookRotation(d, Engine::Vectors::Up));
  // Without the wrap, a pitch of -10 reported as 350 would be clamped to the maximum of 45.
  // `std::clamp` needs `minPitch` to be no greater than `maxPitch`. The roll is fixed at 0 to keep
  // the panel upright.
  const float pitch = std::clamp(WrapSigned(look.x), minPitch, maxPitch);
  panel->SetRotation(frame * Engine::Rotation::Euler(pitch, look.y, 0));
}

Engine::Vector3 BaseCanvas::AxisDirection() const {
  switch (offsetAxis) {
    // Towards the camera rather than along a fixed axis, so the content stands in front of the
    // target from whichever side it is seen.
    case Axis::Z: return Engine::Vector::Normalized(cameraTransform->Position() - target->Position());
    case Axis::Y: return GetTransform()->Up();
    case Axis::X: return GetTransform()->Right();
    default: return Engine::Vectors::Forward;
  }
}

void BaseCanvas::Place() {
  if (!content) return;
  const Engine::Transform* panel = GetTransform();
  // The whole length of `offset` is added to the radius, and x and y then also shift the content
  // sideways and up. With the defaults, 0.5 + 0.1 puts it 0.6 m out with no shift. The sign of z
  // has no effect, as z counts only through the length.
  content->GetTransform()->SetPosition(target->Position() +
                                       AxisDirection() * (radius + Engine::Vector::Magnitude(offset)) +
                                       panel->Right() * offset.x + panel->Up() * offset.y);
}

// A fade starts only when the alpha to head for changes: restarting it every frame from the
// alpha reached would slow it down for ever and it would never arrive.
void BaseCanvas::FadeByDistance() {
  if (!canvasGroup) return;
  const bool near = Engine::Vector::Distance(player->Position(), target->Position()) <= visibleDistance;
  const float alpha = canvasGroup->Alpha();
  // The initial `_fadeTarget` of -1 equals neither end, so the first fade can start. If the player
  // turns back halfway through a fade-out, the target differs again and a fade-in begins from the
  // alpha reached.
  if (near && alpha < 1 && _fadeTarget != 1) FadeTo(1);
  else if (!near && alpha > 0 && _fadeTarget != 0) FadeTo(0);
}

void BaseCanvas::FadeTo(float alpha) {
  // The old tween is stopped first, so that two do not write the same alpha. The new one takes the
  // full `fadeDuration` even when little of the way is left.
  _fade.Kill();
  _fadeTarget = alpha;
  _fade = Engine::Tweens::On(canvasGroup.Get(), &Engine::UI::CanvasGroup::Alpha, &Engine::UI::CanvasGroup::SetAlpha,
                             alpha, fadeDuration);
}

}  // namespace Game::Scripts::UI
