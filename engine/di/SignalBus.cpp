/*
 * Binds the bus as NonLazy, so building the container creates it.
 */
#include "engine/di/SignalBus.h"

#include "engine/di/DiContainer.h"

namespace Engine {

void SignalBus::InstallInto(DiContainer& container) { container.Bind<SignalBus>().NonLazy(); }

}  // namespace Engine
