#include "framework/core/WarningPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace ORBEX {
namespace {
struct PanelState final : Engine::RuntimeSystem {
  bool noConnectionShown = false;
};
PanelState& State() { return Engine::Runtime::Current().GetSystem<PanelState>(); }
}  // namespace

void WarningPanel::ShowNoConnection(bool, bool) {
  State().noConnectionShown = true;
  Engine::Log::Warning("WarningPanel: no connection");
}
bool WarningPanel::IsNoConnectionShown() { return State().noConnectionShown; }
void WarningPanel::Hide() { State().noConnectionShown = false; }

}  // namespace ORBEX
