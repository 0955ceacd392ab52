#pragma once
// IActivityObject: marks the objects of the activity starter (switched on near the player).
#include "game/gameplay/IStarterObject.h"

namespace Starter::Implementations {

class IActivityObject : public ::Starter::IStarterObject {};

}  // namespace Starter::Implementations
