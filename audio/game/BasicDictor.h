#pragma once
// BasicDictor: speaks one phrase at a time. A phrase asked for while another plays is
// spoken after it (the playing phrase is returned meanwhile).
#include <memory>
#include <string>

#include "audio/game/Sound.h"

namespace Game::Scripts::Sounds {

class BasicDictor {
 public:
  static std::shared_ptr<SoundsCore::Sound> SayPhrase(const std::string& soundName,
                                                      std::function<void()> callback = {});
};

}  // namespace Game::Scripts::Sounds
