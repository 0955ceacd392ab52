#pragma once
// WindowGroupId: the group a window belongs to. Popup and Overlay windows keep the rate-me
// prompt away while they are open. Member names are template data: the name table reads
// them.
#include <string>

namespace Game::Scripts::Infrastructure {

enum class WindowGroupId : int { None = 0, Main = 1, HUD = 2, Popup = 3, Overlay = 4 };

std::string WindowGroupIdName(WindowGroupId group);
// False for a name that is no member (case counts, as template fields are written).
bool TryParseWindowGroupId(const std::string& name, WindowGroupId& group);

}  // namespace Game::Scripts::Infrastructure
