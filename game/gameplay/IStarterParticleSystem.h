#pragma once
// IStarterParticleSystem: marks the objects of the particle starter.
#include "game/gameplay/IStarterObject.h"

namespace Starter {

class IStarterParticleSystem : public IStarterObject {};

}  // namespace Starter
