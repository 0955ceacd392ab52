#pragma once
// PanelFunctional: the developer overlay's buttons and toggles that reach other tools: the
// hidden menu's access gate and the bot recorder. The recorder actions do nothing when the
// level has no recorder. The hidden menu installs its opener here, so the overlay needs no
// include of the menu.
#include <functional>

#include "engine/core/Component.h"

namespace DevTools {

class PanelFunctional final : public Engine::Behaviour {
 public:
  static void SetHiddenMenuOpener(std::function<void()> opener);

  void OpenHiddenMenu();
  void RecordBotsToggle(bool value);
  void LastRecordedFileIsBug();
  void RecordedFileIsBug();

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
};

}  // namespace DevTools
