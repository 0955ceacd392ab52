#pragma once
// PlayerProgressText: the older store's text of the record, the engine serializer's JSON
// form. Kept out of the component's file because the type registry has a JSON name of its own.
#include <string>

#include "game/shell/PlayerProgress.h"

namespace Game::Scripts::Save {

class PlayerProgressText {
 public:
  static std::string Write(const Infrastructure::PlayerProgress& progress);
  // False with the reason, out unchanged, when the text is not such a record.
  static bool TryRead(const std::string& text, Infrastructure::PlayerProgress& out, std::string& error);
};

}  // namespace Game::Scripts::Save
