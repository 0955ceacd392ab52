#pragma once
// MapPreviewState: the level state of the camera flight before the climb. It shows the skip
// button while the flight runs; a skip cuts straight to the gameplay camera instead of
// blending there.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Starter {
class MainStarter;
}
namespace Game::Scripts::Windows {
class WindowsSystem;
}

namespace Game::Scripts::Level {

class MapPreviewPlayer;

class MapPreviewState {
 public:
  MapPreviewState(MapPreviewPlayer* mapPreviewPlayer, Engine::UI::Button* skipButton,
                  Windows::WindowsSystem* windowsSystem, Starter::MainStarter* mainStart);
  ~MapPreviewState();
  MapPreviewState(const MapPreviewState&) = delete;
  MapPreviewState& operator=(const MapPreviewState&) = delete;

  void Enter();
  void Exit();
  void Skip();

 private:
  const Engine::Ref<Engine::UI::Button> skipButton;
  const Engine::Ref<MapPreviewPlayer> mapPreviewPlayer;
  const Engine::Ref<Windows::WindowsSystem> windowsSystem;
  const Engine::Ref<Starter::MainStarter> mainStart;
};

}  // namespace Game::Scripts::Level
