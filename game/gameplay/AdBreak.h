#pragma once
// AdBreak: an invisible zone of the level (a trigger volume, one a floor of the tower) that asks
// the ad-break service for a break when the local player's own character enters it; another
// player's copy walking in changes nothing on this device. A zone marked for analytics reports
// its floor ("Floor", value "number_<floor>") on its first entry, before the service decides
// whether an ad follows. After a break the zone rests for its cooldown in real time, however
// the break ended (an error included); a one-time zone stays spent. Flags live with the scene.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/ICollisionListener.h"
#include "engine/task/Task.h"

namespace Engine {
class DiContainer;
class GameObject;
}  // namespace Engine
namespace Game::Scripts::Infrastructure {
class IAdBreakService;
}

namespace Game::Scripts::Level {

class AdBreak final : public Engine::Behaviour, public Engine::ICollisionListener {
 public:
  static constexpr const char* FloorEvent = "Floor";

  float initialDelay = 0;    // s of game time after the start before the zone may trigger
  float localCooldown = 10;  // s of real time after a break before it may trigger again
  bool onetime = false;
  unsigned triggerLayers = Engine::LayerMask::kEverything;
  int floorNumber = 0;
  bool isAnalytic = false;

  void Construct(std::shared_ptr<Infrastructure::IAdBreakService> adBreakService);
  void OnTriggerEnter(Engine::Collider* other) override;

  bool IsReady() const { return _isReady; }
  bool IsLocalCooldown() const { return _isLocalCooldown; }
  bool WasActivated() const { return _wasActivated; }
  bool IsAnalyticSended() const { return _isAnalyticSended; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;

 private:
  void Inject(Engine::DiContainer& container);
  bool CanTrigger(Engine::GameObject* entering) const;
  void ReportFloor();
  Engine::Task<> WaitUntilReady();
  Engine::Task<> ShowAdBreak();

  std::shared_ptr<Infrastructure::IAdBreakService> _adBreakService;
  bool _isReady = false;
  bool _isLocalCooldown = false;
  bool _wasActivated = false;
  bool _isAnalyticSended = false;
};

}  // namespace Game::Scripts::Level
