#pragma once
// ISettingService: the camera sensitivity and the two volumes in the progress record's
// settings part, and the settings window; the event follows a closed window's save.
#include "engine/core/Delegate.h"

namespace Game::Scripts::Infrastructure {

class ISettingService {
 public:
  using SettingHandler = Engine::Delegate<void()>;

  virtual ~ISettingService() = default;
  virtual float GetSensitivity() = 0;
  virtual float GetMusicVolume() = 0;
  virtual float GetEffectVolume() = 0;
  virtual void SetSensitivity(float value) = 0;
  virtual void SetMusicVolume(float value) = 0;
  virtual void SetEffectVolume(float value) = 0;
  virtual void AddOnSettingUpdate(SettingHandler handler) = 0;
  virtual void RemoveOnSettingUpdate(const SettingHandler& handler) = 0;
};

}  // namespace Game::Scripts::Infrastructure
