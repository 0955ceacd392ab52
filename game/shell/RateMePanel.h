#pragma once
// RateMePanel: the rating prompt with its stars, shown by the rate-me service after its cooldown. A window of the level flow, made by
// the window factory from "Prefabs/UI/RateMePanel".
//
// Pressing star i (from 0) rates i + 1: stars 0 .. i light up and OnRateCompleted(windowId,
// rate) is raised for the rate-me service, which decides what follows; the window stays open.
// A star without a button is only a picture.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/shell/BaseWindow.h"
#include "game/shell/StarUi.h"

namespace Game::Scripts::UI {

class RateMePanel : public Infrastructure::BaseWindow {
 public:
  void SetRate(int value);
  // Lights the stars below value.
  void Refresh(int value);
  int CurrentRate() const { return _currentRate; }
  const std::vector<Engine::Ref<StarUi>>& Stars() const { return stars; }
  Engine::Event<const std::string&, int>& OnRateCompleted() { return _onRateCompleted; }

  static const bool registered;

 protected:
  void Awake() override;

 private:
  std::vector<Engine::Ref<StarUi>> stars;
  int _currentRate = 0;
  Engine::Event<const std::string&, int> _onRateCompleted;
};

}  // namespace Game::Scripts::UI
