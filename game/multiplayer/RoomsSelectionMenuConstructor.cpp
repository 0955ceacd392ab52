/*
 * Turns the scene's widgets into a working rooms menu. Static registration publishes the fields
 * and Construct; when injection calls Construct, BuildView gathers the widgets into a view, which
 * goes with a new model and the injected services into one controller owned by this object. The
 * controller also receives this object as its coroutine runner, so its waits run as routines of
 * this behaviour and end with it in OnDestroy.
 */
#include "game/multiplayer/RoomsSelectionMenuConstructor.h"

#include "engine/core/Log.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/IChooseNameService.h"
#include "game/multiplayer/ArrowsField.h"
#include "game/multiplayer/NetServicesProvider.h"
#include "game/multiplayer/RoomItem.h"
#include "game/multiplayer/RoomPasswordWindow.h"
#include "game/multiplayer/RoomsList.h"

namespace Game::Scripts::Menu::RoomsSelection {

using Self = RoomsSelectionMenuConstructor;

// The strings are the keys under which the scene's data fills the members, so renaming a member is
// harmless but renaming a key cuts the stored value off. The && makes the order matter: Construct
// is registered for injection after Done(), and not at all if Done() gives false.
const bool RoomsSelectionMenuConstructor::registered = Engine::TypeBuilder<Self>("RoomsSelectionMenuConstructor")
                                                           .Base<Engine::Behaviour>()
                                                           .Field("menuHolder", &Self::menuHolder)
                                                           .Field("roomsListPanel", &Self::roomsListPanel)
                                                           .Field("searchField", &Self::searchField)
                                                           .Field("randomRoomButton", &Self::randomRoomButton)
                                                           .Field("createRoomButton", &Self::createRoomButton)
                                                           .Field("searchButton", &Self::searchButton)
                                                           .Field("backButton", &Self::backButton)
                                                           .Field("roomsScroller", &Self::roomsScroller)
                                                           .Field("roomsHolder", &Self::roomsHolder)
                                                           .Field("roomItemTemplate", &Self::roomItemTemplate)
                                                           .Field("creationPanel", &Self::creationPanel)
                                                           .Field("roomNameField", &Self::roomNameField)
                                                           .Field("passwordField", &Self::passwordField)
                                                           .Field("playersLimit", &Self::playersLimit)
                                                           .Field("createButton", &Self::createButton)
                                                           .Field("cancelButton", &Self::cancelButton)
                                                           .Field("privateToggle", &Self::privateToggle)
                                                           .Field("wrongNameLabel", &Self::wrongNameLabel)
                                                           .Field("wrongPasswordLabel", &Self::wrongPasswordLabel)
                                                           .Field("passwordWindow", &Self::passwordWindow)
                                                           .Field("connectionFade", &Self::connectionFade)
                                                           .Field("connectionMessage", &Self::connectionMessage)
                                                           .Done() &&
                                                       Engine::InjectionRegistry::Register(&Self::Construct);

// Defined here and not in the header, which knows the Extras widget types by forward declarations
// alone; the includes above complete them.
RoomsSelectionMenuConstructor::RoomsSelectionMenuConstructor() = default;
RoomsSelectionMenuConstructor::~RoomsSelectionMenuConstructor() = default;

// Without a rooms service this returns before building anything, so _controller stays null and
// callers of Controller() must be ready for that.
void RoomsSelectionMenuConstructor::Construct(std::shared_ptr<CustomNet::NetServicesProvider> netServicesProvider,
                                              std::shared_ptr<Infrastructure::IChooseNameService> chooseNameService) {
  if (!netServicesProvider) {
    Engine::Log::Error("RoomsSelectionMenuConstructor: no rooms service was injected; the rooms menu stays closed");
    return;
  }
  // Both services are moved in, so the parameters are empty afterwards. Passing *this ties the
  // controller to this object's lifetime: the runner must outlive it, which holds because
  // _controller is a member reset in OnDestroy. If Construct runs again, the new controller is
  // complete before the old one is destroyed.
  _controller = std::make_unique<RoomSelectionMenuController>(BuildView(), std::make_shared<RoomSelectionMenuModel>(),
                                                              std::move(netServicesProvider),
                                                              std::move(chooseNameService), *this);
}

// Copies the references as they are at this moment; a widget field changed after Construct does
// not reach the view already handed to the controller. A new widget needs a member, a Field entry
// in the registration and a line here.
RoomSelectionMenuView RoomsSelectionMenuConstructor::BuildView() const {
  RoomSelectionMenuView view;
  view.MenuHolder = menuHolder;
  view.RoomsListPanel = roomsListPanel;
  view.SearchField = searchField;
  view.RandomRoomButton = randomRoomButton;
  view.CreateRoomButton = createRoomButton;
  view.SearchButton = searchButton;
  view.BackButton = backButton;
  // The list is the one part of the view created here, not copied from a field. It wants the
  // holder's transform, so an unset roomsHolder is turned into a null Ref instead of being
  // dereferenced.
  view.RoomsList = std::make_shared<Extras::RoomsList>(roomItemTemplate,
                                                       Engine::Ref<Engine::Transform>(
                                                           roomsHolder ? roomsHolder->GetTransform() : nullptr),
                                                       roomsScroller);
  view.PasswordWindow = passwordWindow;
  view.CreationPanel = creationPanel;
  view.RoomNameField = roomNameField;
  view.PasswordField = passwordField;
  view.PlayersLimit = playersLimit;
  view.CreateButton = createButton;
  view.CancelButton = cancelButton;
  view.PrivateToggle = privateToggle;
  view.WrongNameLabel = wrongNameLabel;
  view.WrongPasswordLabel = wrongPasswordLabel;
  view.ConnectionFade = connectionFade;
  view.ConnectionMessage = connectionMessage;
  return view;
}

// Routines asked for through the runner interface become this behaviour's own, which is what lets
// StopAllRoutines reach them in OnDestroy.
Engine::RoutineHandle RoomsSelectionMenuConstructor::StartCoroutine(Engine::Routine routine) {
  return StartRoutine(std::move(routine));
}

void RoomsSelectionMenuConstructor::StopCoroutine(const Engine::RoutineHandle& handle) { StopRoutine(handle); }

// The states' routines run here and their handlers point into the controller: both go first.
void RoomsSelectionMenuConstructor::OnDestroy() {
  // Stopping comes before the reset: a routine still alive after it could resume into a destroyed
  // controller. From then on Controller() returns null.
  StopAllRoutines();
  _controller.reset();
}

}  // namespace Game::Scripts::Menu::RoomsSelection
