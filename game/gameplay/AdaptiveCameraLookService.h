#pragma once
// AdaptiveCameraLookService: the camera look of whichever source the player is using: touch
// on a phone, or on a desktop while a finger is down or moving; the mouse otherwise. The
// player's camera sensitivity (kept in 0..1) scales both. Made and initialised at start-up,
// after the static data is loaded; the orbit camera calls UpdateInput once after every frame.
#include <memory>

#include "engine/di/ServiceSteps.h"
#include "game/gameplay/ICameraLookService.h"
#include "game/gameplay/InputKeyMap.h"
#include "game/gameplay/MobileLookSource.h"
#include "game/gameplay/StandaloneLookSource.h"
#include "game/shell/ISettingService.h"
#include "game/shell/IStaticDataService.h"

namespace Game::Scripts::Infrastructure {

class AdaptiveCameraLookService final : public ICameraLookService,
                                        public Engine::IInitializable,
                                        public Engine::IDisposable {
 public:
  // Without a settings service the sensitivity stays 1.
  AdaptiveCameraLookService(std::shared_ptr<IStaticDataService> staticData, std::shared_ptr<ISettingService> settings,
                            InputKeyMap keyMap);

  Engine::Vector2 LookDelta() override { return Active().LookDelta(); }
  bool IsDragging() override { return Active().IsDragging(); }
  float RotationSpeed() override { return Active().RotationSpeed(); }
  void UpdateInput() override;

  void Initialize() override;
  void Dispose() override;

  bool TouchIsActive() const { return _active == _mobile.get(); }

 private:
  ILookSource& Active();
  void ApplySensitivity();

  std::shared_ptr<IStaticDataService> _staticData;
  std::shared_ptr<ISettingService> _settings;
  InputKeyMap _keyMap;
  std::unique_ptr<StandaloneLookSource> _standalone;
  std::unique_ptr<MobileLookSource> _mobile;
  ILookSource* _active = nullptr;
  ISettingService::SettingHandler _onSettingUpdate{this, &AdaptiveCameraLookService::ApplySensitivity};
};

}  // namespace Game::Scripts::Infrastructure
