#pragma once
// UniqueId: an authored id text of a level object, its scene name and a GUID. GenerateId is
// for authoring; the running game only reads Id.
#include <string>

#include "engine/core/Component.h"

namespace CodeBase::Logic {

class UniqueId : public Engine::Component {
 public:
  std::string Id;

  // The object's name + "_" + a new random GUID in its 36-character lower-case form.
  void GenerateId();

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
};

}  // namespace CodeBase::Logic
