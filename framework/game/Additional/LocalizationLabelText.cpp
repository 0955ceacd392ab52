/*
 * Registers the component with its key as a field, and on Refresh copies the text found under that
 * key into the label beside it.
 */
#include "framework/game/Additional/LocalizationLabelText.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "framework/core/LocalizationManager.h"

namespace Game::Scripts::Additional {

const bool LocalizationLabelText::registered = Engine::TypeBuilder<LocalizationLabelText>("LocalizationLabelText")
                                                   .Field("key", &LocalizationLabelText::key)
                                                   .Done();

// The language argument is ignored; an object without a Text is left alone.
void LocalizationLabelText::Refresh(ORBEX::Languages::Language) {
  if (auto* label = GetComponent<Engine::UI::Text>()) label->SetText(ORBEX::LocalizationManager::GetString(key));
}

}  // namespace Game::Scripts::Additional
