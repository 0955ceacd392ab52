#pragma once
// PauseButton: a button that pauses (or, with `pause` false, resumes) the game.
#include "framework/core/ButtonClickHandler.h"

namespace ORBEX {

class PauseButton : public ButtonClickHandler {
 public:
  void OnButtonClick() override;

  static const bool registered;

 private:
  bool pause = false;
};

}  // namespace ORBEX
