#pragma once
// GameFactory: IGameFactory over the asset provider and the character registry. The character
// is made from "Prefabs/Character" through the container, so its services are injected, and is
// registered at its spawn point. In a room it is the local player's networked object, which
// the other players see as copies. While a template is missing, its creation logs the path and
// fails the task, so the level goes on without it.
#include <memory>

#include "game/shell/IGameFactory.h"

namespace Game::Scripts::Infrastructure {
class IAssetProvider;
class ICharacterService;
}  // namespace Game::Scripts::Infrastructure

namespace Game::Scripts::Infrastructure::Factories::Game {

class GameFactory final : public IGameFactory {
 public:
  static constexpr const char* kCharacterPath = "Prefabs/Character";
  static constexpr const char* kCamerasPath = "Prefabs/[Cameras]";

  GameFactory(std::shared_ptr<ICharacterService> characterService, std::shared_ptr<IAssetProvider> assetProvider);

  Engine::Task<::Game::Scripts::Level::Character*> CreateCharacter(Engine::Vector3 at) override;
  Engine::Task<::Game::Scripts::Level::Character*> CreateCamera(Engine::Vector3 at,
                                                                ::Game::Scripts::Level::Character* character) override;

 private:
  std::shared_ptr<ICharacterService> _characterService;
  std::shared_ptr<IAssetProvider> _assetProvider;
};

}  // namespace Game::Scripts::Infrastructure::Factories::Game
