#pragma once
// QuitMenu: Escape asks whether to quit. The question is a WarningPanel below the fade, as
// an ordered view: accept quits, cancel or a background click closes it, and Escape again
// closes it too.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

namespace ORBEX {

class WarningPanel;

class QuitMenu : public Engine::Behaviour {
 public:
  void ShowQuitDialogue();
  void HideDialogue();
  // The open question, or none.
  WarningPanel* Panel() const { return panel.Get(); }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnKeyPressed(Engine::KeyCode key);

  std::string localizationKey = "quit_dialogue";
  std::string defaultMessage = "Do you want to quit ?";
  Engine::Ref<WarningPanel> panel;
};

}  // namespace ORBEX
