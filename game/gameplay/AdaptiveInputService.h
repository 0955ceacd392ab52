#pragma once
// AdaptiveInputService: the game's input over the on-screen source, then the keyboard source.
// Its tick (once a frame, by the container) first turns every known button's rising edge into
// one OnButtonPressed, then ticks the sources; so a momentary on-screen press is seen before it
// is cleared, and keys read by the keyboard's tick are seen by the next tick's check. The
// previous states live for the whole run: a button held across a scene change raises nothing
// new until it is released and pressed again.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/ServiceSteps.h"
#include "game/gameplay/IInputService.h"
#include "game/gameplay/MobileInputSource.h"
#include "game/gameplay/StandaloneInputSource.h"

namespace Game::Scripts::Infrastructure {

class AdaptiveInputService final : public IInputService, public Engine::ITickable {
 public:
  AdaptiveInputService(std::shared_ptr<MobileInputSource> mobile, std::shared_ptr<StandaloneInputSource> standalone);

  void AddOnButtonPressed(ButtonHandler handler) override { _onButtonPressed.Add(std::move(handler)); }
  void RemoveOnButtonPressed(const ButtonHandler& handler) override { _onButtonPressed.Remove(handler); }
  // The first source's value that is not (nearly) zero; zero when none.
  Engine::Vector2 GetAxis(const std::string& id) override;
  bool GetButton(const std::string& id) override;
  // Held now and not at the last tick: true in the frame whose tick raises OnButtonPressed.
  bool GetButtonDown(const std::string& id) override;
  void Tick() override;

 private:
  bool WasPressed(const std::string& id) const;

  Engine::Event<const std::string&> _onButtonPressed;
  std::vector<std::shared_ptr<IInputSource>> _sources;
  std::map<std::string, bool> _prevStates;
};

}  // namespace Game::Scripts::Infrastructure
