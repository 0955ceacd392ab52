// Joins the diagnostics tools that know nothing of each other: the hidden menu's "Test Helper"
// switch shows and hides the test overlay on the service object, and the developer overlay's
// "Hidden menu" button opens the hidden menu's access gate.
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "framework/core/ServiceContainer.h"
#include "game/diagnostics/HiddenInformation.h"
#include "game/diagnostics/HiddenWindow.h"
#include "game/diagnostics/PanelFunctional.h"
#include "game/diagnostics/TestHelper.h"

namespace Game::Scripts::Diagnostics {
namespace {

ORBEX::TestHelper* ShownTestHelper() { return Engine::Runtime::Current().FindObjectOfType<ORBEX::TestHelper>(); }

const bool linked = [] {
  HiddenWindow::InstallTestHelperSwitch({[] { return ShownTestHelper() != nullptr; },
                                         [](bool show) {
                                           ORBEX::TestHelper* shown = ShownTestHelper();
                                           if (show && !shown)
                                             ORBEX::ServiceContainer::AddComponent<ORBEX::TestHelper>();
                                           if (!show && shown) Engine::Object::Destroy(shown);
                                         }});
  DevTools::PanelFunctional::SetHiddenMenuOpener([] { HiddenInformation::ShowAccessWindow(); });
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::Diagnostics
