#pragma once
// ChooseNameService: the player's name in the progress record (GameData.PlayerName, "" for
// none), the name window and the event of a newly chosen name. Made and initialised at
// start-up; from then on the input id "chooseName" toggles the name window (NameWindowToggle).
//
// A name entered in the window is cleaned (PlayerNameRules), stored, the progress saved, the
// window closed and then OnNameChoose raised, once per entry. A name that cleans to nothing is
// refused and the window stays open, so the player is asked again.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/ServiceSteps.h"
#include "game/gameplay/IChooseNameService.h"
#include "game/gameplay/IInputService.h"
#include "game/gameplay/NameWindowToggle.h"

namespace Game::Scripts::Infrastructure {

class IPlayerProgressService;
class ISaveLoadService;

class ChooseNameService final : public IChooseNameService, public Engine::IInitializable {
 public:
  static constexpr const char* kToggleButton = "chooseName";

  ChooseNameService(std::shared_ptr<IPlayerProgressService> playerProgressService,
                    std::shared_ptr<ISaveLoadService> saveLoadService, std::shared_ptr<IInputService> inputService,
                    std::shared_ptr<Factories::IUiFactory> uiFactory);
  ~ChooseNameService() override;

  std::string GetName() override;
  void ShowNamePanel() override;
  void AddOnNameChoose(NameHandler handler) override { _onNameChoose.Add(std::move(handler)); }
  void RemoveOnNameChoose(const NameHandler& handler) override { _onNameChoose.Remove(handler); }

  void Initialize() override;
  void HandleButtonPressed(const std::string& id);

  NameWindowToggle& Window() { return _window; }

 private:
  void OnEnteredName(const std::string& typed);

  std::shared_ptr<IPlayerProgressService> _playerProgressService;
  std::shared_ptr<ISaveLoadService> _saveLoadService;
  std::shared_ptr<IInputService> _inputService;
  NameWindowToggle _window;
  bool _subscribed = false;
  Engine::Event<const std::string&> _onNameChoose;
};

}  // namespace Game::Scripts::Infrastructure
