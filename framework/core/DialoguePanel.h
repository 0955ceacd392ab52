#pragma once
// DialoguePanel: a panel placed in a scene that opens and closes with a short scale
// animation behind a full-screen blocker; a click on the blocker closes it. The panel and
// the blocker are objects of their own (not this component's object), shown and hidden
// together. Timing is unscaled, so it works while the game is paused. Blocker clicks are
// ignored while an open or close animates, so the click that opened it cannot close it.
//
// With `contains_external_links` the open panel is an ordered view; when a newer view
// overlaps it, it closes (`disable_on_overlap_view`) or just hides until the overlap ends.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/IOrderedView.h"

namespace Engine {
class GameObject;
namespace UI {
class PointerEventData;
class RectTransform;
}  // namespace UI
}  // namespace Engine

namespace ORBEX {

class PointerClickHandler;

class DialoguePanel : public Engine::Behaviour, public IOrderedView {
 public:
  bool isVisible() const { return pannelVisible; }
  // Both open a closed panel and close an open one; meant for buttons.
  void TogglePannel();
  void OpenSettingsPannel();
  Engine::Event<bool>& OnVisibleChanged() { return _OnVisibleChanged; }

  virtual void ShowPannel(bool param, bool use_tween = true);
  void OnVisibilityChanged(bool visible) override;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void OnBlockerClick();
  virtual void TweenAnimation(bool show, std::function<void()> complete);
  virtual void NoTweenAction(bool show);
  virtual void ActivatePanelObjects(bool param);
  void CreateLink();
  void DestroyLink();

  Engine::Ref<Engine::UI::RectTransform> pannel;
  Engine::Ref<Engine::GameObject> blocker;
  float anim_duration = 0.2f;  // unscaled seconds of the open and close animations
  bool contains_external_links = false;
  bool disable_on_overlap_view = true;
  int order_of_view = 0;
  bool pannelVisible = false;
  Engine::Ref<PointerClickHandler> blocker_handler;
  double timeAllowBlocker = 0;  // unscaled time before which blocker clicks are ignored
  Engine::RoutineHandle showRoutine;

 private:
  void BlockerClick(Engine::UI::PointerEventData* eventData);

  Engine::Event<bool> _OnVisibleChanged;
};

}  // namespace ORBEX
