/*
 * Start puts a clone of the scene's sky in its place, and Update sets the clone's angle from total
 * game time, so a changed speed makes the sky jump rather than turn on from where it stood.
 */
#include "game/gameplay/SkyboxRotation.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts {

const bool SkyboxRotation::registered = Engine::TypeBuilder<SkyboxRotation>("SkyboxRotation")
                                            .Base<Engine::Behaviour>()
                                            .Field("rotationSpeed", &SkyboxRotation::rotationSpeed)
                                            .Done();

void SkyboxRotation::Start() {
  std::shared_ptr<Engine::Material> sky = Engine::RenderSettings::Skybox();
  if (!sky) return;
  _skyboxMaterial = sky->Clone();
  Engine::RenderSettings::SetSkybox(_skyboxMaterial);
}

void SkyboxRotation::Update() {
  if (!_skyboxMaterial) return;
  // fmod keeps the sign: 50 s at 10 gives 140, 60 s at -3 gives -180.
  const double turned = std::fmod(Engine::Time::GameTime() * rotationSpeed, 360.0);
  _skyboxMaterial->SetFloat(kRotationProperty, static_cast<float>(turned));
}

}  // namespace Game::Scripts
