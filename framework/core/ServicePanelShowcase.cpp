/*
 * Opens the service panels with fixed sample arguments, one public method per button press. Each
 * method hands over to a static call of WarningPanel or ServiceMessage and keeps no state of its
 * own; handlers are then chained onto the panel that call returns. The type registration makes the
 * methods reachable by name.
 */
#include "framework/core/ServicePanelShowcase.h"

#include "engine/scene/TypeRegistry.h"
#include "framework/core/ServiceMessage.h"
#include "framework/core/WarningPanel.h"

namespace ORBEX {

// Registration is a side effect of initializing this static. The strings are separate from the C++
// names, so a renamed method needs its string kept or the scene data changed with it.
const bool ServicePanelShowcase::registered =
    Engine::TypeBuilder<ServicePanelShowcase>("ServicePanelShowcase")
        .Base<Engine::Behaviour>()
        .Method("ShowPleaseWait", &ServicePanelShowcase::ShowPleaseWait)
        .Method("ShowNoConnection", &ServicePanelShowcase::ShowNoConnection)
        .Method("ShowUpdateApplication", &ServicePanelShowcase::ShowUpdateApplication)
        .Method("ShowWarningTryLater", &ServicePanelShowcase::ShowWarningTryLater)
        .Method("ShowQuestion", &ServicePanelShowcase::ShowQuestion)
        .Method("ShowServiceMessage", &ServicePanelShowcase::ShowServiceMessage)
        .Done();

void ServicePanelShowcase::ShowPleaseWait() { WarningPanel::ShowPleaseWait(false, true); }
void ServicePanelShowcase::ShowNoConnection() { WarningPanel::ShowNoConnection(false, true); }
void ServicePanelShowcase::ShowUpdateApplication() { WarningPanel::ShowUpdateApplication()->OnCancel({}); }
void ServicePanelShowcase::ShowWarningTryLater() { WarningPanel::ShowWarningTryLater(false, true)->OnAccept({}); }

void ServicePanelShowcase::ShowQuestion() {
  WarningPanel::Show("Save your climb before leaving the tower?", false, true)
      ->SetTitle("Leave the tower")
      ->SetToggle("Don't ask again", {}, false)
      ->OnAccept({})
      ->OnCancel({})
      ->OnFadeClick({}, true);
}

// The message hides after 3 s of scaled game time, so it stays up while the game is paused.
void ServicePanelShowcase::ShowServiceMessage(const std::string& message) { ServiceMessage::Show(message, 3); }

}  // namespace ORBEX
