#pragma once
// ObsoletedPrefabComponent: marks an outdated template object; when it starts it logs why
// and deactivates its object.
#include <string>

#include "engine/core/Component.h"

namespace ORBEX::Utility {

class ObsoletedPrefabComponent : public Engine::Behaviour {
 public:
  std::string comment;
  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;
};

}  // namespace ORBEX::Utility
