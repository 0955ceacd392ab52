#pragma once
// ActivateCheckpoint: a save point on a floor of the tower. Its three buttons save there by a
// rewarded ad, by paying its price, or for free (the level sets which of them a floor shows).
// Saving makes its spawn position the respawn position, reports the way it was paid for and
// hides the buttons; a save on a higher floor hides the buttons of every lower one too.
//
// The save point never writes the stored progress itself: the number and position reach it at
// the next save of the progress record. Its buttons are shown again on every level load.
//
// The price's success event is subscribed once, while the save point is enabled, so repeated
// clicks of the price button never stack handlers and a purchase saves and reports once.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/shell/Currency/ResourceBilling.h"

namespace Engine {
class DiContainer;
}
namespace Game::Scripts::Infrastructure {
class ICheckpointService;
}

namespace Game::Scripts::Checkpoints {

class ActivateCheckpoint final : public Engine::Behaviour {
 public:
  void Construct(std::shared_ptr<Infrastructure::ICheckpointService> checkpointService);

  void AdsButtonClick();
  void ShopButtonClick();
  void DefaultButtonClick();
  void SaveCheckpoint();
  void HideUI();
  void UpdateActivation();

  int Id() const { return _id; }
  // Where a character saved here starts again: the spawn point, else the save point itself.
  Engine::Transform* SpawnTransform() const { return _spawnPosition ? _spawnPosition.Get() : GetTransform(); }
  bool IsAdsCheckpoint() const { return isAdsCheckpoint; }
  // True while any of its buttons is still offered.
  bool IsOffered() const;
  // Set-up for a save point built in code (tests, tools); a level sets these in its file.
  void SetUp(int id, Engine::Transform* spawnPosition, Engine::UI::Button* adsButton, Engine::UI::Button* shopButton,
             Engine::UI::Button* freeButton, GameResources::ResourceBilling* billing);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Inject(Engine::DiContainer& container);
  void BindButtons();
  void UnbindButtons();
  void Subscribe();
  void Unsubscribe();

  int _id = 0;
  Engine::Ref<Engine::Transform> _spawnPosition;
  Engine::Ref<Engine::UI::Button> interactionAdsButton;
  Engine::Ref<Engine::UI::Button> interactionShopButton;
  Engine::Ref<Engine::UI::Button> interactionButton;
  Engine::Ref<GameResources::ResourceBilling> resourceBilling;
  bool isAdsCheckpoint = false;
  bool isSavable = false;
  bool _started = false;
  bool _subscribed = false;
  std::shared_ptr<Infrastructure::ICheckpointService> _checkpointService;
};

}  // namespace Game::Scripts::Checkpoints
