#pragma once
// IFadeCallbackReceiver: told when the curtain starts to cover the screen and when the
// screen is fully visible again.
#include <memory>

namespace ORBEX {

class IFadeCallbackReceiver {
 public:
  virtual ~IFadeCallbackReceiver() = default;
  virtual void OnScreenBeganToGetDark() = 0;
  virtual void OnScreenBecameFullyVisible() = 0;
  // Receivers of the same kind may count as one registration; by default only the same object.
  virtual bool Equals(const IFadeCallbackReceiver& other) const { return this == &other; }
};

}  // namespace ORBEX
