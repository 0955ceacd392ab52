#pragma once
// RoomsSelectionMenuConstructor: the main menu's rooms menu in its scene. It holds the
// widgets (set in the scene's data), builds model, view and controller once the scene is
// injected, and runs the menu's wait routines on itself. The mode choice finds it in the
// scene and opens the menu with Controller()->Open(); it listens to the controller's
// OnReturnToGameModeSelection to come back when the player leaves the menu.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/game/ICoroutineRunner.h"
#include "game/multiplayer/RoomSelectionMenuController.h"

namespace Game::Scripts::Menu::RoomsSelection::Extras {
class ArrowsField;
class RoomItem;
class RoomPasswordWindow;
}  // namespace Game::Scripts::Menu::RoomsSelection::Extras

namespace Game::Scripts::Menu::RoomsSelection {

class RoomsSelectionMenuConstructor : public Engine::Behaviour,
                                      public Infrastructure::RootComposition::ICoroutineRunner {
 public:
  RoomsSelectionMenuConstructor();
  ~RoomsSelectionMenuConstructor() override;

  void Construct(std::shared_ptr<CustomNet::NetServicesProvider> netServicesProvider,
                 std::shared_ptr<Infrastructure::IChooseNameService> chooseNameService);

  // Null until the scene is injected.
  RoomSelectionMenuController* Controller() const { return _controller.get(); }

  Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override;
  void StopCoroutine(const Engine::RoutineHandle& handle) override;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnDestroy() override;

 private:
  RoomSelectionMenuView BuildView() const;

  Engine::Ref<Engine::GameObject> menuHolder;
  Engine::Ref<Engine::GameObject> roomsListPanel;
  Engine::Ref<Engine::UI::InputField> searchField;
  Engine::Ref<Engine::UI::Button> randomRoomButton;
  Engine::Ref<Engine::UI::Button> createRoomButton;
  Engine::Ref<Engine::UI::Button> searchButton;
  Engine::Ref<Engine::UI::Button> backButton;
  Engine::Ref<Engine::UI::ScrollRect> roomsScroller;
  Engine::Ref<Engine::GameObject> roomsHolder;
  Engine::Ref<Extras::RoomItem> roomItemTemplate;
  Engine::Ref<Engine::GameObject> creationPanel;
  Engine::Ref<Engine::UI::InputField> roomNameField;
  Engine::Ref<Engine::UI::InputField> passwordField;
  Engine::Ref<Extras::ArrowsField> playersLimit;
  Engine::Ref<Engine::UI::Button> createButton;
  Engine::Ref<Engine::UI::Button> cancelButton;
  Engine::Ref<Engine::UI::Toggle> privateToggle;
  Engine::Ref<Engine::UI::Text> wrongNameLabel;
  Engine::Ref<Engine::UI::Text> wrongPasswordLabel;
  Engine::Ref<Extras::RoomPasswordWindow> passwordWindow;
  Engine::Ref<Engine::UI::CanvasGroup> connectionFade;
  Engine::Ref<Engine::UI::Text> connectionMessage;

  std::unique_ptr<RoomSelectionMenuController> _controller;
};

}  // namespace Game::Scripts::Menu::RoomsSelection
