/*
 * Registers the FadeType names for lookup and turns a value into its name.
 */
#include "framework/core/FadeType.h"

#include "engine/scene/EnumNames.h"

namespace ORBEX {
namespace {
const bool registered = Engine::EnumNames<FadeType>::Register(
    {{FadeType::Standard, "Standard"}, {FadeType::FillAmount, "FillAmount"}, {FadeType::Animation, "Animation"}});
}  // namespace

const char* FadeTypeName(FadeType type) {
  switch (type) {
    case FadeType::Standard: return "Standard";
    case FadeType::FillAmount: return "FillAmount";
    case FadeType::Animation: return "Animation";
  }
  // Reached only by a number cast to FadeType that matches no member.
  return "Standard";
}

}  // namespace ORBEX
