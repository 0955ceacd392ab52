#pragma once
// CheckVersionModule: where a newer store version of the application would be announced. The
// store record's refresh does not compare versions yet, so no update is ever reported and the
// event is never raised.
#include <string>

#include "framework/core/SafeEvent.h"

namespace ORBEX {

class CheckVersionModule {
 public:
  static SafeEvent<void(const std::string& version)>& OnVersionChecked();
  static bool IsAvailableUpdateApp() { return false; }
};

}  // namespace ORBEX
