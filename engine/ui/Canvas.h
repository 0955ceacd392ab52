#pragma once
// Canvas: the root of a UI tree (or a nested sub-tree with its own sorting). A root canvas
// in a screen-space mode sizes its rect transform to the screen every layout pass:
//   ScreenSpaceOverlay  world units are screen pixels; drawn over every camera
//   ScreenSpaceCamera   a plane `planeDistance` in front of `worldCamera` covering the screen
//                       (with no camera it behaves as an overlay)
//   WorldSpace          placed by its own transform; hit-tested through its event camera
// The scale factor (from a CanvasScaler, else 1) divides the screen into canvas units.
// Sorting: a higher sortingOrder draws later and is hit first; a nested canvas uses its
// parent's order unless overrideSorting is set.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/ui/UICamera.h"

namespace Engine::UI {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
 public:
  static constexpr int kMaxSortingOrder = 32767;

  RenderMode GetRenderMode() const { return _renderMode; }
  void SetRenderMode(RenderMode mode);
  int SortingOrder() const;  // effective: own for roots and overriding canvases
  void SetSortingOrder(int order);
  bool OverrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool value) { _overrideSorting = value; }
  IUICamera* WorldCamera() const { return _worldCamera.Get(); }
  void SetWorldCamera(IUICamera* camera);
  float PlaneDistance() const { return _planeDistance; }
  void SetPlaneDistance(float distance);
  float ScaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float factor);
  float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
  void SetReferencePixelsPerUnit(float value);

  bool IsRootCanvas() const;
  Canvas* RootCanvas();
  Canvas* ParentCanvas() const;
  // The effective mode of the root (a camera canvas without camera acts as an overlay).
  bool IsOverlay() const;
  // The camera that hit-tests this canvas: null for overlays.
  IUICamera* EventCamera() const;
  // Creation order among enabled canvases, breaking sorting ties (later draws on top).
  int RenderOrder() const { return _renderOrder; }

  // Sizes a root screen-space canvas to the screen (run by the layout pass).
  void UpdateRootRect();
  // Runs the layout pass now (of the canvases with changes: the others are laid out already).
  static void ForceUpdateCanvases();

  // Asks the layout pass to lay this canvas's tree out again (for a root canvas; see
  // LayoutDirty.h for a change anywhere in a tree).
  void SetLayoutDirty() { _layoutDirty = true; }
  bool LayoutDirty() const { return _layoutDirty; }

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UISystem;
  RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
  int _sortingOrder = 0;
  bool _overrideSorting = false;
  Ref<IUICamera> _worldCamera;
  float _planeDistance = 100.0f;
  float _scaleFactor = 1.0f;
  float _referencePixelsPerUnit = 100.0f;
  int _renderOrder = 0;
  bool _layoutDirty = true;
  bool _laidOutAsRoot = false;  // the last layout pass laid its tree out as a root

  static const bool registered;
};

// The nearest enabled canvas at or above the object.
Canvas* FindCanvas(const GameObject* object);
// The topmost enabled canvas at or above the object: the root whose layout pass covers it.
Canvas* FindRootCanvas(const GameObject* object);

}  // namespace Engine::UI
