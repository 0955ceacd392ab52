#pragma once
// BrainrotBase: a brainrot to pick up in the level. When the local player's own character
// enters its trigger, the brainrot's phrase plays, it is collected (the collection service
// counts it), a smoke burst rises above it and it is removed on this device only; other
// players keep and collect their own copy. Its label floats beside it, facing the camera.
//
// A pickup is collected once: a second enter contact in the same step (two colliders of one
// character, or the destruction still pending until the end of the frame) changes nothing.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ICollisionListener.h"
#include "engine/ui/Text.h"
#include "game/gameplay/BrainrotCanvas.h"
#include "game/progression/BrainrotsConfig.h"

namespace Engine {
class DiContainer;
}
namespace Game::Scripts::Infrastructure {
class IBrainrotService;
}

namespace Game::Scripts::Brainrot {

class BrainrotBase final : public Engine::Behaviour, public Engine::ICollisionListener {
 public:
  void Construct(std::shared_ptr<Infrastructure::IBrainrotService> brainrotService);
  void Initialize(std::shared_ptr<Infrastructure::Configs::BrainrotsConfig> config);

  void OnTriggerEnter(Engine::Collider* other) override;

  const std::shared_ptr<Infrastructure::Configs::BrainrotsConfig>& Config() const { return _config; }
  bool IsCollected() const { return _collected; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  void Inject(Engine::DiContainer& container);
  void Collect();

  Engine::Ref<Engine::UI::Text> brainrotNameText;
  Engine::Ref<UI::BrainrotCanvas> brainrotCanvas;
  std::shared_ptr<Infrastructure::IBrainrotService> _brainrotService;
  std::shared_ptr<Infrastructure::Configs::BrainrotsConfig> _config;
  bool _collected = false;
};

}  // namespace Game::Scripts::Brainrot
