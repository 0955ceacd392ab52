#pragma once
// WinPanel: the win window at the top of the tower with the coin and diamond reward. A window of the level flow, made by
// the window factory from "Prefabs/UI/WinPanel"; the win point makes a new one at each press.
//
// At start the texts show "+amount" of the first-time reward until "FirstTimeRechedTop" is in the
// preference store, of the regular one after. The play button pays the reward (CollectReward)
// and counts down "Respawn in: " 3, 2, 1 at 1 s steps of game time; then the window hides and
// the character is respawned at spawnPoint.
//
// CollectReward writes the first-time flag before it adds the coins, whose write flushes the
// store: a kill at any moment afterwards finds the flag with the paid amounts, so the first-time
// reward is never paid twice.
#include <memory>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/gameplay/ICharacterService.h"
#include "game/shell/BaseWindow.h"

namespace Game::Scripts::UI {

class WinPanel : public Infrastructure::BaseWindow {
 public:
  static constexpr const char* FirstTimeRechedTop = "FirstTimeRechedTop";
  static constexpr int kCountFrom = 3;
  static constexpr const char* kTextKey = "die_respawn_in";  // the die window's "Respawn in: "

  // Takes the character registry when it is bound (a level without one shows the window and
  // pays, and nobody is respawned).
  void Construct(Engine::DiContainer& container);

  void OnPlayButton();
  void CollectReward();

  Engine::UI::Button* PlayButton() const { return _playButton.Get(); }
  Engine::UI::Text* CounterText() const { return counterText.Get(); }
  Engine::UI::Text* CoinText() const { return _coinText.Get(); }
  Engine::UI::Text* DiamondText() const { return _diamondText.Get(); }

  Engine::Vector3 spawnPoint;
  int _coinReward = 0;
  int _diamondReward = 0;
  int _coinFirstReward = 0;
  int _diamondFirstReward = 0;

  static const bool registered;

 protected:
  void Start() override;

 private:
  Engine::Routine Countdown();

  Engine::Ref<Engine::UI::Button> _playButton;
  Engine::Ref<Engine::UI::Text> counterText;
  Engine::Ref<Engine::UI::Text> _coinText;
  Engine::Ref<Engine::UI::Text> _diamondText;
  std::shared_ptr<Infrastructure::ICharacterService> _characterService;
};

}  // namespace Game::Scripts::UI
