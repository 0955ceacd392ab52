/*
 * Slides the language list between two positions and scrolls it to the current language. Awake
 * finds the components, Init collects the toggles and sets the starting state, and each ShowMenu
 * flips sliderShown and starts the moves as routines. isMoving tells the next press whether
 * routines have to be stopped first.
 */
#include "framework/core/SlidingPanel.h"

#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/DoSmoothInstruction.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/ORBEXDebug.h"

namespace ORBEX::Localization {

// Scene data refers to these strings, so their spelling, sliderDeuration included, has to stay in
// step with it.
const bool SlidingPanel::registered = Engine::TypeBuilder<SlidingPanel>("SlidingPanel")
                                          .Field("default_hidden", &SlidingPanel::default_hidden)
                                          .Field("Rotator", &SlidingPanel::Rotator)
                                          .Field("scroller", &SlidingPanel::scroller)
                                          .Field("slide_direction", &SlidingPanel::slide_direction)
                                          .Field("sliderDeuration", &SlidingPanel::sliderDeuration)
                                          .Method("ShowMenu", &SlidingPanel::ShowMenu)
                                          .Done();

void SlidingPanel::Awake() {
  Slider = Engine::UI::RectTransform::Ensure(GetGameObject());
  // The children are not yet awake when the panel wakes, so they are searched inactive too.
  if (!scroller) scroller = GetComponentInChildren<Engine::UI::ScrollRect>(/*includeInactive=*/true);
}

void SlidingPanel::Init() {
  // Cleared first, so calling Init again does not list the toggles twice.
  children.clear();
  if (scroller && scroller->Content()) {
    for (LangToggle* toggle : scroller->Content()->GetGameObject()->GetComponentsInChildren<LangToggle>())
      children.emplace_back(toggle);
  } else {
    Utility::ORBEXDebugExtensions::Warning(Utility::ORBEXDebug::Localization,
                                           "SlidingPanel have no ScrollRect in childrens");
  }
  if (Rotator) Rotator->GetGameObject()->GetTransform()->SetLocalRotation(Engine::Quaternion{1, 0, 0, 0});
  isMoving = false;
  sliderShown = !default_hidden;
  if (default_hidden && Slider) {
    const Engine::Vector2 hidden = GetSlidingTarget(false, *Slider);
    GetTransform()->SetLocalPosition({hidden.x, hidden.y, 0});
  }
}

// For a panel 300 wide and a slide_direction of (-1, 0), shown gives (-300, 0) and hidden gives
// (0, 0).
Engine::Vector2 SlidingPanel::GetSlidingTarget(bool show, const Engine::UI::RectTransform& t) const {
  if (!show) return {0, 0};
  return {t.Width() * slide_direction.x, t.Height() * slide_direction.y};
}

void SlidingPanel::ShowMenu() {
  // Ends the moves under way, which would otherwise go on writing the same position and angle as
  // the new ones.
  if (isMoving) StopAllRoutines();
  sliderShown = !sliderShown;
  if (sliderShown && scroller && !children.empty()) {
    const Languages::Language current = Languages::GetLanguage();
    for (std::size_t i = 0; i < children.size(); ++i) {
      // A toggle that no longer exists is skipped but still counts in the list size, so the
      // spacing of the others does not change.
      if (!children[i] || children[i]->lang != current) continue;
      // Spreads the index over 0 to 1: the second of five toggles gives 1/4 = 0.25. A lone toggle
      // gives 1, which avoids dividing by zero.
      const float pos = children.size() < 2 ? 1.0f : static_cast<float>(i) / static_cast<float>(children.size() - 1);
      // The call runs a frame later, so it holds a Ref and does nothing if the panel is gone by
      // then.
      Engine::Ref<SlidingPanel> self(this);
      NextFrameCall::Add([self, pos] {
        if (self) self->ScrollToActive(pos);
      });
      break;
    }
  }
  isMoving = true;
  Engine::Ref<SlidingPanel> self(this);
  auto stop = [self] {
    if (self) self->OnStopMove();
  };
  if (Rotator) {
    Engine::Transform* arrow = Rotator->GetGameObject()->GetTransform();
    // Both moves start from the present angle and position, so a press halfway turns back without
    // a jump.
    const float from = arrow->LocalEulerAngles().z;
    auto turn = DoSmoothInstruction::Make(from, sliderShown ? 180.0f : 0.0f, sliderDeuration, [arrow](float angle) {
      // x and y are read again at each step, so only z is changed.
      Engine::Vector3 euler = arrow->LocalEulerAngles();
      arrow->SetLocalEulerAngles({euler.x, euler.y, angle});
    });
    turn->OnComplete(stop);
    StartRoutine(DoSmoothInstruction::Run(turn));
  }
  const Engine::Vector3 from = GetTransform()->LocalPosition();
  // Without a Slider there is no size to use, so the target is (0, 0) for showing as well as
  // hiding.
  const Engine::Vector2 to = Slider ? GetSlidingTarget(sliderShown, *Slider) : Engine::Vector2{0, 0};
  Engine::Transform* panel = GetTransform();
  auto slide = DoSmoothInstruction::Make(from, Engine::Vector3{to.x, to.y, 0}, sliderDeuration,
                                         [panel](Engine::Vector3 position) { panel->SetLocalPosition(position); });
  slide->OnComplete(stop);
  StartRoutine(DoSmoothInstruction::Run(slide));
}

void SlidingPanel::ScrollToActive(float pos) {
  if (!scroller) return;
  // The vertical axis is mirrored: a pos of 0.25 is set as 0.75.
  if (scroller->Vertical()) scroller->SetVerticalNormalizedPosition(1.0f - pos);
  else scroller->SetHorizontalNormalizedPosition(pos);
}

// Uses the same spacing as ShowMenu but already mirrors vertical lists. Its result must not be
// passed to ScrollToActive, which would mirror it again: 0.75 would become 0.25.
float SlidingPanel::GetScrollPos(int active_item) const {
  const float pos = children.size() < 2 ? 1.0f
                                        : static_cast<float>(active_item) / static_cast<float>(children.size() - 1);
  return scroller && scroller->Vertical() ? 1.0f - pos : pos;
}

}  // namespace ORBEX::Localization
