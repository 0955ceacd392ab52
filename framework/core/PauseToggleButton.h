#pragma once
// PauseToggleButton: a button that pauses a running game and resumes a paused one.
#include "framework/core/ButtonClickHandler.h"

namespace ORBEX {

class PauseToggleButton : public ButtonClickHandler {
 public:
  void OnButtonClick() override;

  static const bool registered;
};

}  // namespace ORBEX
