/*
 * Makes the level's character and its camera rig, each as a task that first checks that its
 * template exists. The character comes from the network client when the player is in a room and
 * from the asset provider otherwise, and both ways end in registration with the character service.
 * The rig is made for a character that already exists, so CreateCharacter comes before
 * CreateCamera when there is one to follow. Failures are logged and thrown, and reach the caller
 * through the task.
 */
#include "game/shell/GameFactory.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/ProjectContext.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkSession.h"
#include "engine/scene/Resources.h"
#include "engine/task/Tasks.h"
#include "game/gameplay/CameraConnector.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/ICharacterService.h"
#include "game/shell/IAssetProvider.h"

namespace Game::Scripts::Infrastructure::Factories::Game {

namespace {

// A creation whose template or component is not there names what it lacks and fails, and the
// level set-up goes on without it.
[[noreturn]] void CannotCreate(const std::string& path, const std::string& component) {
  // The two texts tell two causes apart: the template exists but the component did not come out of
  // it, or there is no template at all.
  const std::string message = Engine::Resources::Exists(path)
                                  ? "GameFactory: the template \"" + path + "\" is there, but the game has no " +
                                        component + " component yet"
                                  : "GameFactory: the template \"" + path + "\" is missing, so no " + component +
                                        " is created";
  Engine::Log::Error(message);
  // Thrown inside a coroutine, this ends up in its task and comes out where the caller awaits it.
  // As the function never returns, callers may use their pointer right after the check.
  throw Engine::Exception(message);
}

}  // namespace

GameFactory::GameFactory(std::shared_ptr<ICharacterService> characterService,
                         std::shared_ptr<IAssetProvider> assetProvider)
    : _characterService(std::move(characterService)), _assetProvider(std::move(assetProvider)) {}

Engine::Task<::Game::Scripts::Level::Character*> GameFactory::CreateCharacter(Engine::Vector3 at) {
  // The check runs before the first await, so a missing template fails the task before the client
  // or the provider is used.
  if (!Engine::Resources::Exists(kCharacterPath)) CannotCreate(kCharacterPath, "Character");
  const Engine::Quaternion rotation = Engine::IdentityRotation();
  ::Game::Scripts::Level::Character* character = nullptr;
  Engine::Net::NetworkClient* client = Engine::Net::NetworkSession::CurrentClient();
  if (client && client->InRoom()) {
    // The room's object: the other players get their copies of it.
    auto next = Engine::Tasks::NextFrame();
    // In a room the creation gives up at least one frame here, so the task is not finished when
    // the call returns.
    co_await next;
    // The client makes the object inside the container's call, so the networked character gets its
    // services injected like the local one.
    Engine::GameObject* object = Engine::ProjectContext::Get().Container().InstantiateInjected(
        [&] { return client->Instantiate(kCharacterPath, at, rotation); });
    // No object and an object without the component both become null here and fail in the same
    // way.
    character = object ? object->GetComponent<::Game::Scripts::Level::Character>() : nullptr;
    if (!character) CannotCreate(kCharacterPath, "networked Character");
  } else {
    auto creating = _assetProvider->InstantiateContainer<::Game::Scripts::Level::Character>(kCharacterPath, at,
                                                                                            rotation);
    character = co_await creating;  // fails naming the path without one
  }
  // Both branches meet here, so the character is registered before the caller receives it. Without
  // a character service this step is skipped.
  if (_characterService) _characterService->Register(character, at, rotation);
  co_return character;
}

Engine::Task<::Game::Scripts::Level::Character*> GameFactory::CreateCamera(
    Engine::Vector3 at, ::Game::Scripts::Level::Character* character) {
  if (!Engine::Resources::Exists(kCamerasPath)) CannotCreate(kCamerasPath, "CameraConnector");
  auto creating = _assetProvider->InstantiateContainer<Cameras::CameraConnector>(kCamerasPath, at,
                                                                                 Engine::IdentityRotation());
  Cameras::CameraConnector* connector = co_await creating;  // fails naming the path without one
  if (!connector) CannotCreate(kCamerasPath, "CameraConnector");
  // Without a character the rig still registers the level's cameras; it just follows nothing.
  connector->Initialize(character ? character->GetTransform() : nullptr,
                        character ? character->CharacterGravity() : nullptr);
  // The result is the character passed in, null included, and not the rig; whoever needs the rig
  // has to look it up in the scene.
  co_return character;
}

}  // namespace Game::Scripts::Infrastructure::Factories::Game
