/*
 * Subscribes to the enter and exit events of the portals found in the scene and passes them on to
 * whichever cameras are set. Awake fills the list that OnEnable and OnDisable walk, so it has to
 * run first.
 */
#include "game/gameplay/PortalsController.h"

#include "engine/core/Runtime.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Level {

const bool PortalsController::registered = Engine::TypeBuilder<PortalsController>("PortalsController")
                                               .Base<Engine::Behaviour>()
                                               .Field("followCameraBase", &PortalsController::followCameraBase)
                                               .Field("levelCamera", &PortalsController::levelCamera)
                                               .Done();

void PortalsController::Awake() {
  portals.clear();
  for (Portal* portal : Engine::Runtime::Current().FindObjectsOfType<Portal>(true)) portals.emplace_back(portal);
}

void PortalsController::OnEnable() {
  for (const auto& portal : portals) {
    // A portal may have been destroyed since it was collected; its reference is then empty and is
    // skipped.
    if (!portal) continue;
    portal->OnCharacterEnter().Add({this, &PortalsController::OnCharacterEnter});
    portal->OnCharacterExit().Add({this, &PortalsController::OnCharacterExit});
  }
}

void PortalsController::OnDisable() {
  for (const auto& portal : portals) {
    if (!portal) continue;
    portal->OnCharacterEnter().Remove({this, &PortalsController::OnCharacterEnter});
    portal->OnCharacterExit().Remove({this, &PortalsController::OnCharacterExit});
  }
}

void PortalsController::OnCharacterEnter() {
  if (followCameraBase) followCameraBase->SetIsCanControl(false);
  if (levelCamera) levelCamera->SetIsCanControl(false);
}

// Control is not handed back here: resetting the camera ends with the player in control again, at
// once or after the reset has run, depending on the camera.
void PortalsController::OnCharacterExit() {
  if (followCameraBase) followCameraBase->ResetCamera();
  if (levelCamera) levelCamera->ResetCamera();
}

}  // namespace Game::Scripts::Level
