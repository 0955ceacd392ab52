/*
 * Forwards its calls to WaitAllowInternet and keeps no state of its own, so a switch set here is
 * the same static that WaitAllowInternet exposes.
 */
#pragma once
// NetworkReachabilityHandler: the WiFi-only switch and the waits for a usable network that
// loaders run (see WaitAllowInternet).
#include <memory>
#include <string>

#include "framework/core/WaitAllowInternet.h"

namespace ORBEX {

class NetworkReachabilityHandler {
 public:
  static bool isUseWiFiOnly() { return WaitAllowInternet::isUseWiFiOnly; }
  static void SetIsUseWiFiOnly(bool value) { WaitAllowInternet::isUseWiFiOnly = value; }

  // Each call creates a new wait object, so two loaders that call it do not share one.
  static std::shared_ptr<WaitAllowInternet> WaitAllowLoading() { return std::make_shared<WaitAllowInternet>(); }
  // Takes both conditions by value and moves them into the wait, so the caller's copies need not
  // outlive the call.
  static std::shared_ptr<WaitAllowInternet> WaitAllowLoading(WaitAllowInternet::Condition IsStillWaitReachable,
                                                             WaitAllowInternet::Condition isDisplayDialog) {
    return std::make_shared<WaitAllowInternet>(std::move(IsStillWaitReachable), std::move(isDisplayDialog));
  }
  static std::string LangTextWaitNetworcConnection() { return WaitAllowInternet::LangTextWaitNetworcConnection(); }
};

}  // namespace ORBEX
