#pragma once
// TriggerZone: small scripted events of the level without code. When a solid collider of the
// chosen layers enters the zone's trigger on this device (see ZoneEntrant), its actions start
// side by side, each after its own delay: move an object, switch it on or off, fade it (its
// colliders go off when it vanishes and on when it is back), swap its materials, or call what
// the level bound. A zone fires once per scene, or again after a cool-down; entries meanwhile
// are ignored.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Routine.h"
#include "engine/physics/ICollisionListener.h"
#include "game/gameplay/FadedMaterials.h"
#include "game/gameplay/TriggerEvent.h"

namespace Game::Scripts::Triggers {

class TriggerZone : public Engine::Behaviour, public Engine::ICollisionListener {
 public:
  unsigned triggerLayers = Engine::LayerMask::kEverything;
  bool oneTime = true;
  float cooldown = 1;  // s between firings of a repeating zone
  std::vector<TriggerEvent> events;

  void OnTriggerEnter(Engine::Collider* other) override;
  bool Activated() const { return _activated; }

  static Engine::Vector3 ApplyAxisOption(Engine::Vector3 v, AxisOption option);
  static OriginalMatState CaptureOpaqueSettings(const Engine::Material& m);
  static void SwitchToTransparent(Engine::Material& m);
  static void RestoreOpaqueSettings(Engine::Material& m, const OriginalMatState& s);
  static float GetAlphaFromMaterial(const Engine::Material& m, float fallback);
  static void SetAlphaOnMaterial(Engine::Material& m, float alpha);

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  Engine::Routine ExecuteEvent(TriggerEvent e);
  Engine::Routine MoveObject(TriggerEvent e);
  Engine::Routine FadeObject(TriggerEvent e);
  void ApplyMaterialSwap(const TriggerEvent& e);

  bool _activated = false;
  double _nextAllowedTime = 0;

  static const bool registered;
};

}  // namespace Game::Scripts::Triggers
