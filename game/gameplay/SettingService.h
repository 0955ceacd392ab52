#pragma once
// SettingService: the camera sensitivity and the music and effect volumes, kept in the progress
// record's settings part, and the settings window. The input id "setting" toggles the window:
// opening reads the values into its sliders; closing writes them back, applies the volumes to
// the music and effect audio groups, saves the progress and then raises OnSettingUpdate (the
// camera look takes its sensitivity from there). The setters only write the record.
//
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/ServiceSteps.h"
#include "game/gameplay/IInputService.h"
#include "game/gameplay/SettingWindowToggle.h"
#include "game/shell/ISettingService.h"
#include "game/shell/IUiFactory.h"
#include "game/shell/SettingData.h"

namespace Game::Scripts::Infrastructure {

class IPlayerProgressService;
class ISaveLoadService;

class SettingService final : public ISettingService, public Engine::IInitializable {
 public:
  static constexpr const char* kToggleButton = "setting";

  SettingService(std::shared_ptr<IPlayerProgressService> progressService,
                 std::shared_ptr<ISaveLoadService> saveLoadService, std::shared_ptr<IInputService> inputService,
                 std::shared_ptr<Factories::IUiFactory> uiFactory);
  ~SettingService() override;

  float GetSensitivity() override { return Settings().CameraSensitivity; }
  float GetMusicVolume() override { return Settings().MusicVolume; }
  float GetEffectVolume() override { return Settings().EffectVolume; }
  void SetSensitivity(float value) override { Settings().CameraSensitivity = value; }
  void SetMusicVolume(float value) override { Settings().MusicVolume = value; }
  void SetEffectVolume(float value) override { Settings().EffectVolume = value; }
  void AddOnSettingUpdate(SettingHandler handler) override { _onSettingUpdate.Add(std::move(handler)); }
  void RemoveOnSettingUpdate(const SettingHandler& handler) override { _onSettingUpdate.Remove(handler); }

  void Initialize() override;
  void HandleButtonPressed(const std::string& id);
  SettingWindowToggle& Window() { return _window; }

 private:
  // The record's settings part, made when missing; a stand-in when there is no record at all.
  SettingData& Settings();
  void ApplyVolumes();
  void OnWindowClosed();

  std::shared_ptr<IPlayerProgressService> _progressService;
  std::shared_ptr<ISaveLoadService> _saveLoadService;
  std::shared_ptr<IInputService> _inputService;
  SettingData _withoutRecord;
  SettingWindowToggle _window;
  bool _subscribed = false;
  Engine::Event<> _onSettingUpdate;
};

}  // namespace Game::Scripts::Infrastructure
