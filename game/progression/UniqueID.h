#pragma once
// UniqueID: an authored id text on an object, read by the parts that key stored data by it
// (a content item's bought flag). GenerateUniqueID is for authoring: the running game only
// reads the id.
#include <string>

#include "engine/core/Component.h"

namespace CustomComponents {

class UniqueID : public Engine::Component {
 public:
  const std::string& ID() const { return _id; }
  std::string ToString() const { return _id; }
  operator std::string() const { return _id; }
  // A new random GUID in its 36-character lower-case form, kept and returned.
  std::string GenerateUniqueID();

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  std::string _id;
};

}  // namespace CustomComponents
