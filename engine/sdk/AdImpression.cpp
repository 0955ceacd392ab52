/*
 * Gives the printable name of a revenue precision; values outside the named cases read as
 * "Unknown".
 */
#include "engine/sdk/AdImpression.h"

namespace Engine::Sdk {

const char* AdRevenuePrecisionName(AdRevenuePrecision precision) {
  switch (precision) {
    case AdRevenuePrecision::Estimated: return "Estimated";
    case AdRevenuePrecision::Precise: return "Precise";
    case AdRevenuePrecision::Floor: return "Floor";
    default: return "Unknown";
  }
}

}  // namespace Engine::Sdk
