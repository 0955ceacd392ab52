#pragma once
// The rate-me dialog's scene components. They only report the player's input through their
// static events and show the state; RateMeModule decides what the input means.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "framework/core/IOrderedView.h"
#include "framework/core/SafeEvent.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace RateMePlugin {

// The dialog's dimmed panel: fades its background in, takes its place among the ordered
// views and plays the voice line while it is up.
class PanelScript : public Engine::Behaviour, public ORBEX::IOrderedView {
 public:
  static constexpr float target_alpha = 100.0f / 255.0f;
  int order = 10;
  void OnVisibilityChanged(bool visible) override;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static const bool registered;
  Engine::Ref<Engine::UI::Image> background;
};

// One star: a tap lights it and every star to its left.
class StarScript : public Engine::Behaviour, public Engine::UI::IPointerDownHandler {
 public:
  static ORBEX::SafeEvent<void(bool, float)>& OnStarClicked();
  bool positive = false;  // whether this star means a positive rating
  void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
  virtual void SetActive(bool active);
  bool IsLit() const { return _lit; }

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void CheckIfActive(bool positive, float x);

 private:
  static const bool registered;
  Engine::Ref<Engine::UI::Image> starImage;
  bool _lit = false;
};

// The rate button: usable once a star was chosen, unless it ignores the stars.
class RateButtonScript : public Engine::Behaviour {
 public:
  static ORBEX::SafeEvent<void()>& OnRateClicked();
  bool ignoreStars = false;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnStar(bool positive, float x);
  void OnClick();
  static const bool registered;
  Engine::Ref<Engine::UI::Button> btn;
};

// The close button; with nobody listening it goes back to the first scene.
class CloseButton : public Engine::Behaviour {
 public:
  static ORBEX::SafeEvent<void()>& OnClose();
  void OnClick();

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnDestroy() override;

 private:
  static const bool registered;
  Engine::Ref<Engine::UI::Button> btn;
};

// The dialog's question in the current language.
class TextScript : public Engine::Behaviour {
 public:
  std::string localizationKey = "orbex_rateme_dialogue";

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnEnable() override;

 private:
  static const bool registered;
};

}  // namespace RateMePlugin
