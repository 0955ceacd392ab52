#pragma once
// SelectPlayMapItem: one card of the map-selection panel. A card with a scene is playable (its
// play buttons and header show); a card without one is a map still to come, greyed out under
// its coming-soon label. A map plays through the game's level loading, so its level set-up runs.
// A playable card shows the player's record of its level: a level climbed past its start
// offers Continue beside the new game and shows the share of its checkpoints reached ("42%");
// a completed level shows its completed mark instead.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/game/Scenes.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Game::Scripts::Menu {
class LevelData;
}
namespace Game::Scripts::Infrastructure {
class ISceneLoaderService;
}

namespace Game::Scripts::Menu::SelectPlayMap {

class SelectPlayMapItem : public Engine::Behaviour {
 public:
  enum class PlayMapState { None = 0, Playable = 1, ComingSoon = 2 };

  void Construct(std::shared_ptr<Infrastructure::ISceneLoaderService> sceneLoaderService);

  PlayMapState State() const { return _state; }
  bool CanAutoPlay() const { return _state == PlayMapState::Playable; }
  // Continues the level where the player left it.
  void PlayMap();
  // Starts the level from its beginning.
  void PlayNewGameMap();
  // What an idle player gets: the level continued when it can be, else a new game.
  void Autoplay();
  void SetLevelData(LevelData* levelData) { _levelData = levelData; }

  ORBEX::Scenes scene = ORBEX::Scenes::None;
  Engine::Ref<Engine::GameObject> comingSoonObject;
  Engine::Ref<Engine::UI::Image> mapImage;
  Engine::Ref<Engine::GameObject> mapHeader;
  Engine::Ref<Engine::GameObject> playButtonsObject;
  Engine::Ref<Engine::UI::Button> playGameButton;
  Engine::Ref<Engine::UI::Button> continueButton;
  Engine::Ref<Engine::GameObject> progressObject;
  Engine::Ref<Engine::UI::Text> progressText;
  Engine::Ref<Engine::GameObject> completedObject;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowRecord();

  PlayMapState _state = PlayMapState::None;
  std::shared_ptr<Infrastructure::ISceneLoaderService> _sceneLoaderService;
  LevelData* _levelData = nullptr;  // the player's record of its level (LevelsData::Current), from its creation
};

}  // namespace Game::Scripts::Menu::SelectPlayMap
