/*
 * Registers the component and its ShowRateMe method under their names and forwards the call to
 * RateMeModule.
 */
#include "framework/rateme/RateMeShowcase.h"

#include "engine/scene/TypeRegistry.h"
#include "framework/rateme/RateMeModule.h"

namespace RateMePlugin {

const bool RateMeShowcase::registered = Engine::TypeBuilder<RateMeShowcase>("RateMeShowcase")
                                            .Base<Engine::Behaviour>()
                                            .Method("ShowRateMe", &RateMeShowcase::ShowRateMe)
                                            .Done();

void RateMeShowcase::ShowRateMe() {
  RateMeModule::ShowDialogue(true, true, false);
  // Has to follow the show, because stopping the voice first would not silence a line the panel
  // starts.
  RateMeModule::PlaySound(false);
}

}  // namespace RateMePlugin
