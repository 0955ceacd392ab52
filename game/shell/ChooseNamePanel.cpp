#include "game/shell/ChooseNamePanel.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::UI {

const bool ChooseNamePanel::registered = Engine::TypeBuilder<ChooseNamePanel>("ChooseNamePanel")
                                             .Base<Infrastructure::BaseWindow>()
                                             .Field("inputField", &ChooseNamePanel::inputField)
                                             .Method("Click", &ChooseNamePanel::Click)
                                             .Done();

void ChooseNamePanel::Click() {
  if (inputField) _onEnteredName.Invoke(inputField->GetText());
}

}  // namespace Game::Scripts::UI
