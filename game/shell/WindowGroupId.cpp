/*
 * Ties the window groups to their text names through one registered table, which both conversion
 * functions consult, so a new group needs an entry here before it can be read by name.
 */
#include "game/shell/WindowGroupId.h"

#include "engine/scene/EnumNames.h"

namespace Game::Scripts::Infrastructure {
namespace {

const bool names = Engine::EnumNames<WindowGroupId>::Register({
    {WindowGroupId::None, "None"},
    {WindowGroupId::Main, "Main"},
    {WindowGroupId::HUD, "HUD"},
    {WindowGroupId::Popup, "Popup"},
    {WindowGroupId::Overlay, "Overlay"},
});

}  // namespace

std::string WindowGroupIdName(WindowGroupId group) { return Engine::EnumNames<WindowGroupId>::Name(group); }

bool TryParseWindowGroupId(const std::string& name, WindowGroupId& group) {
  return Engine::EnumNames<WindowGroupId>::TryParse(name, group);
}

}  // namespace Game::Scripts::Infrastructure
