#pragma once
// BaseRaycaster: a component that finds what a screen point hits for the event system.
// Every enabled raycaster is asked; the event system sorts all hits together. The canvas
// raycaster is GraphicRaycaster; a raycaster for 3D objects (physics) derives from this too.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventData.h"

namespace Engine::UI {

class BaseRaycaster : public Behaviour {
 public:
  virtual void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) = 0;
  virtual IUICamera* EventCamera() const = 0;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  static const bool registered;
};

}  // namespace Engine::UI
