/*
 * Registers the label's type with BaseCanvas as base, adding no fields.
 */
#include "game/gameplay/BrainrotCanvas.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::UI {

const bool BrainrotCanvas::registered = Engine::TypeBuilder<BrainrotCanvas>("BrainrotCanvas").Base<BaseCanvas>().Done();

}  // namespace Game::Scripts::UI
