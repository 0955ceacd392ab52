#pragma once
// WaitAllowInternet: a wait that a loader runs while it needs the network. It ends as soon as
// the network is usable; while it waits it shows a warning panel that asks for a connection,
// or, when the player allowed WiFi only and only mobile data is there, recommends WiFi and
// offers to lift that restriction. Each step answers whether to wait another frame; a panel
// appears only when a state has held for a second step, so a passing blip shows nothing.
#include <functional>

#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace ORBEX {

class WarningPanel;

class WaitAllowInternet : public Engine::CustomWait {
 public:
  using Condition = std::function<bool()>;

  // Mobile data does not count while set; it lives for the process and only the WiFi panel
  // changes it.
  static bool isUseWiFiOnly;

  // `IsStillWaitReachable` failing abandons the wait; `isDisplayDialog` failing keeps it
  // going without a panel. Either may be empty.
  explicit WaitAllowInternet(Condition IsStillWaitReachable = {}, Condition isDisplayDialog = {});
  ~WaitAllowInternet() override;

  bool MoveNext();
  bool KeepWaiting() override { return MoveNext(); }
  void Reset() {}
  void HideMessage();
  bool dialogVisible() const { return _dialogVisible; }
  WarningPanel* panel() const { return _panel.Get(); }

  static std::string LangTextWaitNetworcConnection();
  static void WarningMessageCancel() { isUseWiFiOnly = false; }

 private:
  static constexpr int kNoReachability = 255;  // a value the engine never reports

  Condition _isStillWaitReachable;
  Condition _isDisplayDialog;
  bool _dialogVisible = false;
  int _currentReachability = kNoReachability;
  Engine::Ref<WarningPanel> _panel;
};

}  // namespace ORBEX
