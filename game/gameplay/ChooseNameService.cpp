/*
 * Joins the progress record, the input service's button event and the name window that this
 * service owns. The toggle button and ShowNamePanel both go through the window's Toggle; a typed
 * name comes back through the callback given to the window in the constructor and ends in
 * OnEnteredName. The button has no effect until Initialize has subscribed to it, and the
 * destructor undoes that subscription.
 */
#include "game/gameplay/ChooseNameService.h"

#include "engine/core/Log.h"
#include "game/gameplay/PlayerNameRules.h"
#include "game/shell/IPlayerProgressService.h"
#include "game/shell/ISaveLoadService.h"

namespace Game::Scripts::Infrastructure {

ChooseNameService::ChooseNameService(std::shared_ptr<IPlayerProgressService> playerProgressService,
                                     std::shared_ptr<ISaveLoadService> saveLoadService,
                                     std::shared_ptr<IInputService> inputService,
                                     std::shared_ptr<Factories::IUiFactory> uiFactory)
    : _playerProgressService(std::move(playerProgressService)), _saveLoadService(std::move(saveLoadService)),
      _inputService(std::move(inputService)),
      _window(std::move(uiFactory), [this](const std::string& name) { OnEnteredName(name); }) {}

ChooseNameService::~ChooseNameService() {
  // _subscribed is set only after a non-null _inputService was used, so it also stands for the
  // null check. Without the removal the event would keep a handler bound to a destroyed object.
  if (_subscribed) _inputService->RemoveOnButtonPressed({this, &ChooseNameService::HandleButtonPressed});
}

void ChooseNameService::Initialize() {
  // A second subscription would toggle the window twice for one press.
  if (!_inputService || _subscribed) return;
  _inputService->AddOnButtonPressed({this, &ChooseNameService::HandleButtonPressed});
  _subscribed = true;
}

std::string ChooseNameService::GetName() {
  const auto progress = _playerProgressService ? _playerProgressService->Progress() : nullptr;
  return progress && progress->GameData ? progress->GameData->PlayerName : std::string();
}

void ChooseNameService::ShowNamePanel() {
  if (GetName().empty()) _window.Toggle().Forget();
}

void ChooseNameService::HandleButtonPressed(const std::string& id) {
  if (id == kToggleButton) _window.Toggle().Forget();
}

void ChooseNameService::OnEnteredName(const std::string& typed) {
  const std::optional<std::string> cleaned = PlayerNameRules::Clean(typed);
  if (!cleaned) {
    Engine::Log::Warning("ChooseNameService: the entered name is blank once cleaned; the window stays open");
    return;
  }
  const std::string& name = *cleaned;
  const auto progress = _playerProgressService ? _playerProgressService->Progress() : nullptr;
  if (progress) {
    if (!progress->GameData) progress->GameData = std::make_shared<GameData>();
    progress->GameData->PlayerName = name;
  } else {
    // Only the storing is skipped here: the save, the closing of the window and the event still
    // follow.
    Engine::Log::Error("ChooseNameService: there is no progress record, so the name \"" + name + "\" is not kept");
  }
  if (_saveLoadService) _saveLoadService->SaveProgress();
  _window.Toggle().Forget();  // the window is shown, so this closes it
  // Raised last, so that a handler calling GetName already finds the new name in the record.
  _onNameChoose.Invoke(name);
}

}  // namespace Game::Scripts::Infrastructure
