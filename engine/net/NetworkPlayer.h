#pragma once
// NetworkPlayer: one actor of the current room as this client knows it.
#include <string>

#include "engine/net/PropertyValue.h"

namespace Engine::Net {

struct NetworkPlayer {
  int ActorNumber = 0;
  std::string NickName;
  PropertyTable CustomProperties;
  bool IsLocal = false;
  bool IsInactive = false;  // dropped or left as inactive, may still rejoin
};

}  // namespace Engine::Net
