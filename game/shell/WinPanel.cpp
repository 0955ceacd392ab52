/*
 * Runs the reward window from its opening to the respawn. Start wires the button and shows the
 * amounts, a press leads through CollectReward into the Countdown routine, and the routine ends by
 * hiding the window and respawning the character. The choice between first-time and regular
 * amounts rests on one preference key, which is read once for the texts and again for the payment.
 */
#include "game/shell/WinPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/LocalizationManager.h"
#include "game/shell/CounterPop.h"
#include "game/shell/Currency/ResourceSystem.h"

namespace Game::Scripts::UI {

using Engine::PlayerPrefs;
using GameResources::ResourceSystem;
using GameResources::ResourceType;

// The && lets the injection registration run just when Done() returns true; both happen during
// static initialization.
const bool WinPanel::registered = Engine::TypeBuilder<WinPanel>("WinPanel")
                                      .Base<Infrastructure::BaseWindow>()
                                      .Field("_playButton", &WinPanel::_playButton)
                                      .Field("counterText", &WinPanel::counterText)
                                      .Field("spawnPoint", &WinPanel::spawnPoint)
                                      .Field("_coinText", &WinPanel::_coinText)
                                      .Field("_diamondText", &WinPanel::_diamondText)
                                      .Field("_coinReward", &WinPanel::_coinReward)
                                      .Field("_diamondReward", &WinPanel::_diamondReward)
                                      .Field("_coinFirstReward", &WinPanel::_coinFirstReward)
                                      .Field("_diamondFirstReward", &WinPanel::_diamondFirstReward)
                                      .Method("OnPlayButton", &WinPanel::OnPlayButton)
                                      .Done() &&
                                  Engine::InjectionRegistry::Register(&WinPanel::Construct);

void WinPanel::Construct(Engine::DiContainer& container) { container.TryResolve(_characterService); }

void WinPanel::Start() {
  if (_playButton) _playButton->OnClick().Add({this, &WinPanel::OnPlayButton});
  const bool reachedBefore = PlayerPrefs::HasKey(FirstTimeRechedTop);
  if (_coinText) _coinText->SetText("+" + std::to_string(reachedBefore ? _coinReward : _coinFirstReward));
  if (_diamondText) _diamondText->SetText("+" + std::to_string(reachedBefore ? _diamondReward : _diamondFirstReward));
}

void WinPanel::OnPlayButton() {
  // The button goes before anything is paid, so a second click cannot pay again or start a second
  // countdown beside the first.
  if (_playButton) _playButton->GetGameObject()->SetActive(false);
  CollectReward();
  StartRoutine(Countdown());
}

void WinPanel::CollectReward() {
  // Must be read before the flag is set on the next line; afterwards the key exists and even a
  // first arrival would be paid the regular amounts.
  const bool reachedBefore = PlayerPrefs::HasKey(FirstTimeRechedTop);
  PlayerPrefs::SetInt(FirstTimeRechedTop, 1);  // flushed with the coins below
  ResourceSystem::GetResource(ResourceType::Coins)->Add(reachedBefore ? _coinReward : _coinFirstReward);
  ResourceSystem::GetResource(ResourceType::Diamonds)->Add(reachedBefore ? _diamondReward : _diamondFirstReward);
}

Engine::Routine WinPanel::Countdown() {
  const std::string prefix = ORBEX::LocalizationManager::GetString(kTextKey, "Respawn in: ");
  // Three passes of one second with left at 3, 2 and 1, so the window hides about 3 s after the
  // press and a 0 is not shown.
  for (int left = kCountFrom; left > 0; --left) {
    if (counterText) {
      counterText->SetText(prefix + std::to_string(left));
      CounterPop::Play(counterText->GetTransform());
    }
    co_await Engine::Wait::Seconds(1.0f);
  }
  Hide();
  if (_characterService) _characterService->RespawnOnPoint(spawnPoint);
  else Engine::Log::Error("WinPanel '" + WindowId() + "': no character service was injected, so nobody is respawned");
}

}  // namespace Game::Scripts::UI
