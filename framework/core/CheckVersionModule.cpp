/*
 * Holds the shared event as a function-local static, created on first use.
 */
#include "framework/core/CheckVersionModule.h"

namespace ORBEX {

SafeEvent<void(const std::string&)>& CheckVersionModule::OnVersionChecked() {
  static SafeEvent<void(const std::string&)> event;
  return event;
}

}  // namespace ORBEX
