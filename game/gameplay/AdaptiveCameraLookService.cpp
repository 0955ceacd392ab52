/*
 * Builds a mouse-side and a touch-side look source from the loaded config and answers look queries
 * from one of them. Initialize creates both and subscribes to setting changes, which
 * ApplySensitivity passes on to both sources. UpdateInput updates both and then picks the one that
 * answers until the next update. Dispose ends the subscription but leaves the sources in place.
 */
#include "game/gameplay/AdaptiveCameraLookService.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Touchscreen.h"

namespace Game::Scripts::Infrastructure {

AdaptiveCameraLookService::AdaptiveCameraLookService(std::shared_ptr<IStaticDataService> staticData,
                                                     std::shared_ptr<ISettingService> settings, InputKeyMap keyMap)
    : _staticData(std::move(staticData)), _settings(std::move(settings)), _keyMap(std::move(keyMap)) {}

void AdaptiveCameraLookService::Initialize() {
  std::shared_ptr<CameraLookConfig> config;
  if (_staticData && _staticData->Configs()) config = _staticData->Configs()->CameraLookConfig;
  if (!config) {
    Engine::Log::Error(
        "AdaptiveCameraLookService: the static data has no CameraLookConfig; the camera turns with the default "
        "speeds");
    config = std::make_shared<CameraLookConfig>();
  }
  _standalone = std::make_unique<StandaloneLookSource>(config->Standalone, _keyMap);
  _mobile = std::make_unique<MobileLookSource>(config->Mobile);
  _active = Engine::Application::IsMobilePlatform() ? static_cast<ILookSource*>(_mobile.get()) : _standalone.get();
  if (_settings) _settings->AddOnSettingUpdate(_onSettingUpdate);
  // The event reports later changes; the value already set has to be pushed into the new sources
  // here.
  ApplySensitivity();
}

void AdaptiveCameraLookService::Dispose() {
  if (_settings) _settings->RemoveOnSettingUpdate(_onSettingUpdate);
}

ILookSource& AdaptiveCameraLookService::Active() {
  if (!_active) Initialize();
  return *_active;
}

void AdaptiveCameraLookService::ApplySensitivity() {
  if (!_standalone || !_settings) return;
  const float sensitivity = std::clamp(_settings->GetSensitivity(), 0.0f, 1.0f);
  _standalone->SetSensitivity(sensitivity);
  _mobile->SetSensitivity(sensitivity);
}

void AdaptiveCameraLookService::UpdateInput() {
  // Called for its side effect: it creates both sources if Initialize has not run yet, so the
  // updates below have objects to work on.
  Active();
  _standalone->Update();
  _mobile->Update();
  Engine::Touchscreen* screen = Engine::Touchscreen::Current();
  const Engine::Vector2 touchDelta = _mobile->LookDelta();
  // On a mobile platform this is true in every frame, so the mouse source is not picked there.
  const bool touching = (screen && screen->PrimaryTouch().Press().IsPressed()) ||
                        Engine::Application::IsMobilePlatform() || _mobile->IsDragging() ||
                        touchDelta != Engine::Vector2{0.0f, 0.0f};
  _active = touching ? static_cast<ILookSource*>(_mobile.get()) : _standalone.get();
}

}  // namespace Game::Scripts::Infrastructure
