/*
 * Registers the class under its own scene name with LanguageTextKey as its base, adding no fields
 * or behaviour.
 */
#include "framework/core/LanguageTextKeyText.h"

#include "engine/scene/TypeRegistry.h"

namespace ORBEX::Localization {

const bool LanguageTextKeyText::registered =
    Engine::TypeBuilder<LanguageTextKeyText>("LanguageTextKeyText").Base<LanguageTextKey>().Done();

}  // namespace ORBEX::Localization
