#pragma once
// ControlInputFeed: lets the character of a scene-placed level walk, jump and sprint on the
// older input layer. It builds the combined input system once, then every frame hands its
// movement and sprint, and each jump press, to the touch input source the character reads;
// asking the combined system every frame is also what keeps the on-screen controls in step
// with the device in hand.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/IInputSystem.h"
#include "game/gameplay/IMobileInputFeeder.h"

namespace Game::Scripts::InputSystems {

class InputSystemManager;

class ControlInputFeed : public Engine::Behaviour {
 public:
  static constexpr const char* MoveAxis = "move";
  static constexpr const char* JumpButton = "jump";
  static constexpr const char* SprintButton = "sprint";

  void Construct(std::shared_ptr<Infrastructure::IMobileInputFeeder> feeder) { _feeder = std::move(feeder); }
  void SetManager(InputSystemManager* manager) { _inputSystemManager = manager; }
  IInputSystem* Input() const { return _input.get(); }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnJump();

  Engine::Ref<InputSystemManager> _inputSystemManager;
  std::shared_ptr<Infrastructure::IMobileInputFeeder> _feeder;
  std::shared_ptr<IInputSystem> _input;
};

}  // namespace Game::Scripts::InputSystems
