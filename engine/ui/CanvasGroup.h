#pragma once
// CanvasGroup: alpha, interactability and raycast blocking for everything below its object.
// Groups combine up the hierarchy (alpha multiplies, interactable and blocksRaycasts must
// hold in every group) until a group with ignoreParentGroups, which stops the walk.
#include "engine/core/Component.h"
#include "engine/ui/RaycastFilter.h"

namespace Engine::UI {

class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
 public:
  CanvasGroup();
  ~CanvasGroup() override;

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha);
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool value) { _interactable = value; }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
  bool IgnoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

  bool IsRaycastLocationValid(Vector2, const IUICamera*) const override { return _blocksRaycasts; }

  // The combined values of the groups at and above an object (enabled groups only).
  static float CombinedAlpha(const GameObject* object);
  static bool AllowsInteraction(const GameObject* object);
  static bool AllowsRaycasts(const GameObject* object);
  // False while no canvas group exists: then no object's ancestors need a look.
  static bool AnyExist() { return existing > 0; }

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }

 private:
  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
  static inline int existing = 0;

  static const bool registered;
};

}  // namespace Engine::UI
