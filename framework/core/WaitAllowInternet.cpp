/*
 * Decides, step by step, whether a loader must go on waiting for the network, and drives the
 * warning panel meanwhile. MoveNext first looks for a reason to end the wait, then for a change of
 * network state, and only then considers a panel. The visible flag and the last seen state carry
 * over between steps, while the WiFi-only switch is shared by all waits and can be changed from
 * the panel's buttons.
 */
#include "framework/core/WaitAllowInternet.h"

#include "engine/core/Runtime.h"
#include "framework/core/Languages.h"
#include "framework/core/WarningPanel.h"

namespace ORBEX {
namespace {

using Engine::NetworkReachability;

bool Russian() { return Languages::GetLanguage() == Languages::Language::Russian; }

// Nothing stores the switch: every run starts with mobile data allowed.
const bool resetWithRuntime = [] {
  Engine::Runtime::AddResetHook([] { WaitAllowInternet::isUseWiFiOnly = false; });
  return true;
}();

}  // namespace

bool WaitAllowInternet::isUseWiFiOnly = false;

WaitAllowInternet::WaitAllowInternet(Condition IsStillWaitReachable, Condition isDisplayDialog)
    : _isStillWaitReachable(std::move(IsStillWaitReachable)), _isDisplayDialog(std::move(isDisplayDialog)) {}

// Defined here because the header only forward-declares WarningPanel, which the _panel member
// refers to.
WaitAllowInternet::~WaitAllowInternet() = default;

std::string WaitAllowInternet::LangTextWaitNetworcConnection() {
  return Russian() ? "Ожидание сетевого подключения" : "Waiting for network connection";
}

bool WaitAllowInternet::MoveNext() {
  const auto reachability = Engine::Application::InternetReachability();
  const int r = static_cast<int>(reachability);
  if (reachability == NetworkReachability::ReachableViaLocalAreaNetwork ||
      (reachability == NetworkReachability::ReachableViaCarrierDataNetwork && !isUseWiFiOnly)) {
    HideMessage();
    return false;
  }
  // Giving up returns false just like success, so the caller must check the network itself to tell
  // them apart. An empty condition is skipped, as calling it would throw.
  if (_isStillWaitReachable && !_isStillWaitReachable()) {
    HideMessage();
    return false;
  }
  // A new state takes down the panel made for the former one and uses up this step. The start
  // value 255 makes the first step count as a change too.
  if (r != _currentReachability) {
    _currentReachability = r;
    HideMessage();
    return true;
  }
  // This also closes a panel already on screen. The stored state is kept, so once the condition
  // holds again the panel comes on that very step.
  if (_isDisplayDialog && !_isDisplayDialog()) {
    HideMessage();
    return true;
  }
  // The flag is tested, not the panel, so a panel the player closed does not return until the
  // state changes or HideMessage clears the flag.
  if (_dialogVisible) return true;

  WarningPanel* shown = nullptr;
  // Mobile data gets this far only with the WiFi-only switch on, since the first test has ended
  // the wait otherwise.
  if (reachability == NetworkReachability::ReachableViaCarrierDataNetwork) {
    shown = WarningPanel::Show(Russian() ? "Рекомендуется использовать только сеть WiFi"
                                         : "Recommended to use WiFi only",
                               true, true);
    if (shown) {
      Engine::Ref<WarningPanel> panel = shown;
      shown->SetToggle(Russian() ? "Использовать WiFi сеть" : "Using WiFi only", {}, true)
          ->OnAccept(WarningPanel::Action([panel] {
            // Accepting with the toggle off clears the switch, and the next step then ends the
            // wait on mobile data.
            bool value = true;
            if (panel && panel->TryGetToggleValue(value)) isUseWiFiOnly = value;
          }))
          ->OnCancel(WarningPanel::Action([] { WarningMessageCancel(); }));
    }
  } else {
    shown = WarningPanel::Show(LangTextWaitNetworcConnection(), true, true);
    if (shown) shown->SetEndlessProgress(true);
  }
  _panel = shown;
  _dialogVisible = true;
  return true;
}

void WaitAllowInternet::HideMessage() {
  if (!_dialogVisible) return;
  if (_panel) _panel->HideMessage();
  _panel = nullptr;
  _dialogVisible = false;
}

}  // namespace ORBEX
