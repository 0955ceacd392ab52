#include "game/shell/GameFactory.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace Game::Scripts::Infrastructure::Factories::Game {

namespace {

// The character and the camera rig that follows it are made here once their components are
// part of the game; until then a creation names what it lacks and fails, and the level set-up
// goes on without a character.
[[noreturn]] void CannotCreate(const std::string& path, const std::string& component) {
  const std::string message = Engine::Resources::Exists(path)
                                  ? "GameFactory: the template \"" + path + "\" is there, but the game has no " +
                                        component + " component yet"
                                  : "GameFactory: the template \"" + path + "\" is missing, so no " + component +
                                        " is created";
  Engine::Log::Error(message);
  throw Engine::Exception(message);
}

}  // namespace

GameFactory::GameFactory(std::shared_ptr<ICharacterService> characterService,
                         std::shared_ptr<IAssetProvider> assetProvider)
    : _characterService(std::move(characterService)), _assetProvider(std::move(assetProvider)) {}

Engine::Task<::Game::Scripts::Level::Character*> GameFactory::CreateCharacter(Engine::Vector3) {
  CannotCreate(kCharacterPath, "Character");
  co_return nullptr;
}

Engine::Task<::Game::Scripts::Level::Character*> GameFactory::CreateCamera(Engine::Vector3,
                                                                           ::Game::Scripts::Level::Character*) {
  CannotCreate(kCamerasPath, "CameraConnector");
  co_return nullptr;
}

}  // namespace Game::Scripts::Infrastructure::Factories::Game
