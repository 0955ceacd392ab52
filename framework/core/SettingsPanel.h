#pragma once
// SettingsPanel: a DialoguePanel for settings; OnSettingsShown is its visibility event.
#include "framework/core/DialoguePanel.h"

namespace ORBEX {

class SettingsPanel : public DialoguePanel {
 public:
  Engine::Event<bool>& OnSettingsShown() { return OnVisibleChanged(); }

  static const bool registered;
};

}  // namespace ORBEX
