#pragma once
// ButtonClickSound: the click feedback of buttons: the project's click sound (heard even
// while the listener is paused) and a 20 ms vibration. Components carry it; tools call Play().
#include "framework/core/PointerClickBase.h"

namespace ORBEX {

class ButtonClickSound : public PointerClickBase {
 public:
  static void Play();
  void Click(Engine::UI::PointerEventData* eventData = nullptr) override;

  static const bool registered;
};

}  // namespace ORBEX
