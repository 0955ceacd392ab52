#pragma once
// ServicePanelShowcase: opens each kind of service panel, for the developer scene that shows
// them (PanelsTest) and for the scenarios that click through them. Its methods are bound to
// that scene's buttons in its data file.
#include <string>

#include "engine/core/Component.h"

namespace ORBEX {

class ServicePanelShowcase : public Engine::Behaviour {
 public:
  void ShowPleaseWait();
  void ShowNoConnection();
  void ShowUpdateApplication();
  void ShowWarningTryLater();
  // A panel with every part: title, message, toggle, accept and cancel.
  void ShowQuestion();
  void ShowServiceMessage(const std::string& message);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
};

}  // namespace ORBEX
