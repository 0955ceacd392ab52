#pragma once
// SafeAreaContainer: keeps a UI rect's anchors on the device safe area (checked every frame,
// applied when it changed). The static values give the safe area in pixels and, through the
// scene camera at depth 0, in world space.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class RectTransform;
}

namespace ORBEX {

class SafeAreaContainer : public Engine::Behaviour {
 public:
  bool ignoreX = false;  // keep the full width
  bool ignoreY = false;  // keep the full height

  void Refresh();
  // Sets the rect's anchors to the safe area; on a screen without a size it tries again
  // every next frame until the screen has one.
  static void Refresh(Engine::UI::RectTransform* rect, bool IgnoreX = false, bool IgnoreY = false);

  static Engine::Rect SafeArea();
  static Engine::Vector3 MinSafeAreaWorld();
  static Engine::Vector3 MaxSafeAreaWorld();
  static Engine::Vector3 CenterSafeAreaWorld();
  static float left() { return SafeArea().x; }
  static float bottom() { return SafeArea().y; }
  static float right() { return SafeArea().XMax(); }
  static float top() { return SafeArea().YMax(); }

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Awake() override;
  void Update() override;

 private:
  static void Apply(Engine::Ref<Engine::UI::RectTransform> rect, Engine::Rect area, bool IgnoreX, bool IgnoreY);

  Engine::Ref<Engine::UI::RectTransform> container;
  Engine::Rect lastSafeArea{0, 0, 0, 0};

  static const bool registered;
};

}  // namespace ORBEX
