#pragma once
// What the mediation SDK reports about one shown ad and about a failure.
#include <string>

#include "engine/sdk/AdType.h"

namespace Engine::Sdk {

enum class AdRevenuePrecision { Estimated = 0, Precise = 1, Floor = 2, Unknown = 3 };
const char* AdRevenuePrecisionName(AdRevenuePrecision precision);

struct AdImpression {
  AdType type = AdType::None;
  std::string networkName;
  std::string creativeId;
  std::string adUnit;
  std::string placement;
  double revenue = 0;  // currency units of this one impression
  AdRevenuePrecision precision = AdRevenuePrecision::Estimated;
};

enum class AdErrorCode {
  Internal = 0,
  NotReady,
  NoFill,
  NotInitialized,
  AlreadyDisplayed,
  IntervalNotPassed,
  Disabled,
  ShowFailed
};

struct AdError {
  AdErrorCode code = AdErrorCode::Internal;
  std::string message;
};

}  // namespace Engine::Sdk
