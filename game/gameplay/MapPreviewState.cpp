/*
 * Runs the preview flight as a state: entering shows the skip button, hooks it to Skip and starts
 * the preview player with the main starter as its animate point. A press completes the flight,
 * turns the camera brain's default blend into a cut and then leaves through Exit, which hides the
 * button. The references are tested at each use, so a missing button or player skips only its own
 * part.
 */
#include "game/gameplay/MapPreviewState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/rig/CameraBrain.h"
#include "game/gameplay/MainStarter.h"
#include "game/gameplay/MapPreviewPlayer.h"
#include "game/shell/Windows/WindowsSystem.h"

namespace Game::Scripts::Level {

MapPreviewState::MapPreviewState(MapPreviewPlayer* previewPlayer, Engine::UI::Button* button,
                                 Windows::WindowsSystem* windows, Starter::MainStarter* starter)
    : skipButton(button), mapPreviewPlayer(previewPlayer), windowsSystem(windows), mainStart(starter) {}

// The click list holds a raw pointer to this state, so it must be taken off a button that is still
// alive.
MapPreviewState::~MapPreviewState() {
  if (auto* button = skipButton.Get()) button->OnClick().RemoveTarget(this);
}

void MapPreviewState::Enter() {
  if (auto* button = skipButton.Get()) {
    button->GetGameObject()->SetActive(true);
    button->OnClick().Add({this, &MapPreviewState::Skip});
  }
  if (auto* player = mapPreviewPlayer.Get()) {
    player->SetAnimatePoint(mainStart.Get());
    player->Play();
  }
}

void MapPreviewState::Exit() {
  if (auto* button = skipButton.Get()) button->GetGameObject()->SetActive(false);
}

// A press means the player wants to climb now: no slow blend back from the flight.
void MapPreviewState::Skip() {
  if (auto* player = mapPreviewPlayer.Get()) player->CompletePlay();
  if (auto* brain = Engine::Runtime::Current().FindObjectOfType<Engine::CameraBrain>()) {
    // Changes a copy of the current blend, so that its other settings stay as they were.
    Engine::CameraBlendDefinition cut = brain->DefaultBlend();
    cut.style = Engine::CameraBlendStyle::Cut;
    brain->SetDefaultBlend(cut);
  }
  Exit();
}

}  // namespace Game::Scripts::Level
