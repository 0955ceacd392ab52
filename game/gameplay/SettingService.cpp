/*
 * Joins the stored settings to the audio groups, the window and the save. Getters and setters
 * reach the values through Settings, which asks for the progress record at the time of the call,
 * so no reference to an older record is kept.
 */
#include "game/gameplay/SettingService.h"

#include "game/gameplay/AudioGroupVolumes.h"
#include "game/shell/IPlayerProgressService.h"
#include "game/shell/ISaveLoadService.h"

namespace Game::Scripts::Infrastructure {

SettingService::SettingService(std::shared_ptr<IPlayerProgressService> progressService,
                               std::shared_ptr<ISaveLoadService> saveLoadService,
                               std::shared_ptr<IInputService> inputService,
                               std::shared_ptr<Factories::IUiFactory> uiFactory)
    : _progressService(std::move(progressService)), _saveLoadService(std::move(saveLoadService)),
      _inputService(std::move(inputService)), _window(std::move(uiFactory), [this] { OnWindowClosed(); }) {}

SettingService::~SettingService() {
  // Must name the same object and method as the add in Initialize; a handler left behind would
  // call into a destroyed service.
  if (_subscribed && _inputService) _inputService->RemoveOnButtonPressed({this, &SettingService::HandleButtonPressed});
}

void SettingService::Initialize() {
  ApplyVolumes();
  // A repeated Initialize applies the volumes again but does not subscribe twice, which would make
  // one press toggle the window twice.
  if (!_inputService || _subscribed) return;
  _inputService->AddOnButtonPressed({this, &SettingService::HandleButtonPressed});
  _subscribed = true;
}

SettingData& SettingService::Settings() {
  const auto progress = _progressService ? _progressService->Progress() : nullptr;
  // Values set while there is no record stay in this member and are not copied into a record that
  // appears later.
  if (!progress) return _withoutRecord;
  if (!progress->SettingData) progress->SettingData = std::make_shared<SettingData>();
  return *progress->SettingData;
}

void SettingService::ApplyVolumes() { AudioGroupVolumes::Apply(GetMusicVolume(), GetEffectVolume()); }

void SettingService::HandleButtonPressed(const std::string& id) {
  if (id == kToggleButton) _window.Toggle().Forget();
}

void SettingService::OnWindowClosed() {
  ApplyVolumes();
  if (_saveLoadService) _saveLoadService->SaveProgress();
  _onSettingUpdate.Invoke();
}

}  // namespace Game::Scripts::Infrastructure
