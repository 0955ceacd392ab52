#pragma once
// HiddenInformation: the hidden tap target of the diagnostics menu. More than five taps (three
// in the editor) within 8 s of the first replace the current scene with the empty scene
// "HiddenMenu" and show the access gate; the right code opens the menu (HiddenWindow), which
// returns to the scene that was left.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Game::Scripts::Diagnostics {

class HiddenInformation final : public Engine::Behaviour, public Engine::UI::IPointerClickHandler {
 public:
  static constexpr const char* kMenuScene = "HiddenMenu";
  static constexpr float kTapWindowSeconds = 8;
  static int TapThreshold();  // taps beyond this many open the gate

  bool active = true;
  int clicksInRow = 0;

  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
  // One tap; true when it opened the gate.
  bool Tap();

  // Leaves the active scene for the empty menu scene and asks for the code (in the editor the
  // menu opens at once). The developer overlay calls this too.
  static void ShowAccessWindow();
  static void ShowWindow(const std::string& backToSceneName);
  // The build's access code: empty in a release build, where the gate opens for nothing.
  static std::string PassValue();

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  static void ShowGate(const std::string& leftName);

  double _firstTapAt = 0;
};

}  // namespace Game::Scripts::Diagnostics
