#pragma once
// SlidingPanel: the language list that slides in and out. Hidden it sits at the local
// position (0, 0); shown, at its own size times slide_direction. ShowMenu flips it, turning
// the optional Rotator (an arrow) to 180 or 0 degrees, both at constant speed over
// sliderDeuration seconds of game time; pressed during a move it heads back from where it
// is. Opening scrolls the list to the current language's toggle.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/LangToggle.h"

namespace ORBEX::Localization {

class SlidingPanel : public Engine::Behaviour {
 public:
  bool default_hidden = true;
  bool sliderShown = false;
  bool isMoving = false;
  Engine::Ref<Engine::UI::RectTransform> Slider;   // its own, found at run time
  Engine::Ref<Engine::UI::RectTransform> Rotator;  // optional
  Engine::Ref<Engine::UI::ScrollRect> scroller;    // found among the children when not set
  Engine::Vector2 slide_direction{0, 0};           // in panel sizes
  float sliderDeuration = 0.5f;                    // s
  std::vector<Engine::Ref<LangToggle>> children;

  // Bound to a button in the scene.
  void ShowMenu();
  virtual void Init();
  Engine::Vector2 GetSlidingTarget(bool show, const Engine::UI::RectTransform& t) const;
  void ScrollToActive(float pos);
  float GetScrollPos(int active_item) const;
  void OnStopMove() { isMoving = false; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void Start() override { Init(); }
};

}  // namespace ORBEX::Localization
