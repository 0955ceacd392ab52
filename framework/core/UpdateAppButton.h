#pragma once
// UpdateAppButton: a store-update button kept in menus for their layout; the update notice
// comes from WarningPanel instead, so the button hides itself when created.
#include "engine/core/Component.h"

namespace ORBEX {

class UpdateAppButton : public Engine::Behaviour {
 public:
  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
};

}  // namespace ORBEX
