#pragma once
// WinPoint: the goal at the top of the tower. Its in-world button follows the spawn point and
// every press reports the win and opens a new win window (which pays the reward).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/gameplay/InteractionButton.h"

namespace Engine {
class DiContainer;
}
namespace Game::Scripts::Infrastructure::Factories {
class IUiFactory;
}

namespace Game::Scripts::Checkpoints {

class WinPoint final : public Engine::Behaviour {
 public:
  void Construct(std::shared_ptr<Infrastructure::Factories::IUiFactory> uiFactory);
  void ActivateWinPanel();

  UI::InteractionButton* Button() const { return interactionButton.Get(); }
  void SetUp(Engine::Transform* spawnPosition, UI::InteractionButton* button);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;
  void OnDestroy() override;

 private:
  void Inject(Engine::DiContainer& container);
  Engine::Task<> CreateWinPanel();

  Engine::Ref<Engine::Transform> _spawnPosition;
  Engine::Ref<UI::InteractionButton> interactionButton;
  std::shared_ptr<Infrastructure::Factories::IUiFactory> _uiFactory;
};

}  // namespace Game::Scripts::Checkpoints
