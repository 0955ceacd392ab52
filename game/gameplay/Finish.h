#pragma once
// Finish: the goal of a level built on the scene-placed flow. When this device's own character
// enters its trigger it raises the class-wide OnCharacterFinish, so whatever chases the
// character can stop for good, reports the completed map and opens the level's finish window.
// Other players' copies cross it without finishing this device's run, and a run finishes
// once: the character's further colliders coming in pay nothing again.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/ICollisionListener.h"

namespace Game::Scripts::CheckpointSystem {

class Finish : public Engine::Behaviour, public Engine::ICollisionListener {
 public:
  static Engine::Event<>& OnCharacterFinish();

  void OnTriggerEnter(Engine::Collider* other) override;
  bool IsFinished() const { return _finished; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  bool _finished = false;
};

}  // namespace Game::Scripts::CheckpointSystem
