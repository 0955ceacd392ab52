#pragma once
// NetServicesProvider: the game's entry to the real-time networking service. For now it is
// the offline form: it loads levels on this client through the scene layer, as the
// networking client's own level load does (players' scenes are not kept in step). The rooms,
// lobby and connection operations come with the rooms service.
#include "game/multiplayer/INetLevelLoader.h"

namespace Game::Scripts::CustomNet {

class NetServicesProvider final : public INetLevelLoader {
 public:
  bool LoadLevel(const std::string& sceneName) override;
};

}  // namespace Game::Scripts::CustomNet
