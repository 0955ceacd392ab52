#pragma once
// WarningPanel: the service panel that tells the player something is wrong. This first form
// knows only the no-connection warning: it logs it and remembers that it is shown.
namespace ORBEX {

class WarningPanel {
 public:
  static void ShowNoConnection(bool layer_above_fade = true, bool isOrderedView = true);
  static bool IsNoConnectionShown();
  static void Hide();
};

}  // namespace ORBEX
