#pragma once
// OrientationMonitor: reports changes between landscape and portrait. Subscribing does
// nothing at all in an application that cannot turn between the two.
#include "framework/core/AgentObject.h"
#include "framework/core/SafeEvent.h"

namespace ORBEX {

class OrientationMonitor : public AgentObject<OrientationMonitor> {
 public:
  static void AddChangedHandler(SafeEvent<void()>::Handler handler);
  static void RemoveChangedHandler(const SafeEvent<void()>::Handler& handler);
  static bool IsLandscape();
  static bool CheckLandscapeOrientation();

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Awake() override;
  void Update() override;

 private:
  bool _landscape = true;
};

}  // namespace ORBEX
